#include "stage/headless/HeadlessBackend.h"

namespace stage {

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

}  // namespace stage

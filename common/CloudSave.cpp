/*
 * Both bodies are empty, so the key and data are simply dropped.
 */
#include "common/CloudSave.h"

namespace zq {

void CloudSave::load(const std::string&) {}
void CloudSave::save(const std::string&, const std::string&) {}

}  // namespace zq

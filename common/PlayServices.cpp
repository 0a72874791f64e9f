#include "common/PlayServices.h"

#include "common/PlayServicesImpl.h"

namespace zq {

PlayServices* PlayServices::instance() {
    // Never released: it lives to the end of the process, so no thread counts it.
    static PlayServices* const services = new PlayServices();
    return services;
}

PlayServices::PlayServices() : impl_(std::make_unique<PlayServicesImpl>()) {}

PlayServices::~PlayServices() = default;

void PlayServices::signIn() { impl_->signIn(); }
bool PlayServices::isSignIn() const { return impl_->isSignIn(); }
bool PlayServices::isAvailable() const { return impl_->isAvailable(); }
bool PlayServices::isInitialized() const { return impl_->isInitialized(); }

}  // namespace zq

#include "platform/RuntimeLibrary.h"

#include <dlfcn.h>

namespace kelmaro::platform {

RuntimeLibrary::RuntimeLibrary(const char* name) : name_(name) {
    // Local symbols: the game's own names never mix with the library's.
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        failure_ = Failure{Unable(), why ? Words(why) : Failure::UnknownError()};
    }
}

void* RuntimeLibrary::Find(const char* symbol) const { return handle_ ? dlsym(handle_, symbol) : nullptr; }

std::mutex& SdlSubsystemLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace kelmaro::platform

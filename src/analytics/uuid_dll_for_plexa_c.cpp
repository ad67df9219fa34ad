#include "analytics/uuid_dll_for_plexa_c.h"

#include <dlfcn.h>

#include <stdexcept>

namespace analytics {

namespace {

using Entry = std::int32_t (*)(char* buffer);

Entry LoadEntry() {
    // Found by the program's run path: beside it in the build tree, in its own folder of
    // libraries once installed.
    void* library = dlopen("libsimple_uuid.so", RTLD_NOW);
    void* entry = library ? dlsym(library, "getSimpleUUid") : nullptr;
    if (!entry) {
        const char* reason = dlerror();
        throw std::runtime_error(reason ? reason : "libsimple_uuid.so has no getSimpleUUid");
    }
    return reinterpret_cast<Entry>(entry);
}

}  // namespace

std::int32_t UUIDDLLForPlexaC::getSimpleUUid(char* buffer) {
    static const Entry entry = LoadEntry();
    return entry(buffer);
}

}  // namespace analytics

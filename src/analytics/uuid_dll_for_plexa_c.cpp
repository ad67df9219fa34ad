#include "analytics/uuid_dll_for_plexa_c.h"

#include <dlfcn.h>

#include <stdexcept>

#include "base/program_files.h"

namespace analytics {

namespace {

using Entry = std::int32_t (*)(char* buffer);

Entry LoadEntry() {
    const auto path = base::ProgramFiles::OfThisProgram().Library("libsimple_uuid.so");
    void* library = dlopen(path.c_str(), RTLD_NOW);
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

#include "passport/vantorel_account_data.h"

#include "base/clock.h"
#include "engine/core/services.h"

namespace passport {

VantorelAccountData& VantorelAccountData::Instance() {
    return engine::The<VantorelAccountData>();
}

void VantorelAccountData::ClearAccountData() {
    Instance() = VantorelAccountData();
}

VantorelAccountData::VantorelAccountData()
    : loginTimeStamp(engine::The<base::Clock>().UnixSeconds()) {}

std::string VantorelAccountData::GetAccountDataJsonString() const {
    return base::ToJson(*this).Dump();
}

}  // namespace passport

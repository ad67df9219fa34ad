#include "passport/wire/password_utils.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/text.h"

namespace passport {

std::string RsaUtils::RSAEncrypt(std::string_view publickey, std::string_view content) {
    return base::ToBase64(base::RsaEncrypt(base::FromBase64(publickey).value_or(""), content));
}

bool StringUtil::IsPasswordRegular(std::string_view str) {
    const std::u16string units = base::ToUtf16(str);
    const auto isChinese = [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; };
    return units.size() >= 8 && units.size() <= 32 && std::ranges::none_of(units, isChinese);
}

}  // namespace passport

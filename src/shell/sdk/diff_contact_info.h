#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class Text;
}

namespace shell {

struct ContactPair {
    static void Describe(TypeInfo<ContactPair>& type);

    std::string ChannelID;
    std::string ContactStr;
};

/// Shows the contact line of the sales channel through which the game came.
class DiffContactInfo final : public Component {
public:
    static void Describe(TypeInfo<DiffContactInfo>& type);

    void OnCreate() override;
    void OnStart() override;

    Ref<Text> TextAddress;
    std::string DefaultContact;
    std::vector<ContactPair> ContactPairs;

private:
    std::map<std::string, std::string> m_ContactsDic;
};

}  // namespace shell

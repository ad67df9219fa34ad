/*
 * Picks a contact text by the channel id that the platform SDK reports. OnCreate builds the lookup
 * from the scene's pairs, and OnStart reads it once to fill the text.
 */
#include "shell/sdk/diff_contact_info.h"

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "platform_sdk/zrsdk.h"

namespace shell {

REGISTER_COMPONENT(DiffContactInfo);

void ContactPair::Describe(TypeInfo<ContactPair>& type) {
    type.Field("ChannelID", &ContactPair::ChannelID);
    type.Field("ContactStr", &ContactPair::ContactStr);
}

void DiffContactInfo::Describe(TypeInfo<DiffContactInfo>& type) {
    type.Field("TextAddress", &DiffContactInfo::TextAddress);
    type.Field("DefaultContact", &DiffContactInfo::DefaultContact);
    type.Field("ContactPairs", &DiffContactInfo::ContactPairs);
}

void DiffContactInfo::OnCreate() {
    for (const ContactPair& pair : ContactPairs) {
        // emplace keeps the first entry, so a channel listed twice shows its earlier text.
        m_ContactsDic.emplace(pair.ChannelID, pair.ContactStr);
    }
}

void DiffContactInfo::OnStart() {
    const std::optional<std::string> channel = platform_sdk::ZRSDK::Instance().GetChannelId();
    // A missing channel id and an unlisted one both end at end(), and so at DefaultContact.
    const auto contact = channel ? m_ContactsDic.find(*channel) : m_ContactsDic.end();
    TextAddress->SetText(contact == m_ContactsDic.end() ? DefaultContact : contact->second);
}

}  // namespace shell

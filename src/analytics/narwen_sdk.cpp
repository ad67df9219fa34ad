// The client's life and its senders. Its events are in narwen_sdk_events.cpp.

#include "analytics/narwen_sdk.h"

#include "analytics/allocator.h"
#include "analytics/chain/sender_chain.h"

namespace analytics {
namespace {

/// How long the end of the program waits for a post that is under way. One that is cut off is
/// stored, and the server may then see it twice, so a healthy server gets the time to answer.
constexpr std::chrono::milliseconds postGrace(50);

struct Registry {
    std::mutex lock;
    std::shared_ptr<NarwenSDK> instance;

    const std::shared_ptr<NarwenSDK>& Require() const {
        if (!instance) {
            throw std::logic_error("you must call NarwenSDK.InitNarwenSDK() first before use it.");
        }
        return instance;
    }
};

/// Never destroyed: a client that nobody shut down must not reach for its clock during exit().
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

const Host& HostOf(const std::shared_ptr<const NarwenSDKConfig>& config) {
    if (!config) {
        throw std::invalid_argument("there is no configuration");
    }
    return config->Env->host;
}

}  // namespace

void NarwenSDK::InitNarwenSDK(std::shared_ptr<const NarwenSDKConfig> config) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    if (registry.instance) {
        throw std::logic_error(
            "this method can only call one time. you can use NarwenSDK.Instance to get INarwenSDK "
            "instance.");
    }
    registry.instance = std::make_shared<NarwenSDK>(config);
}

std::shared_ptr<INarwenSDK> NarwenSDK::Instance() {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    return registry.Require();
}

void NarwenSDK::ResetNarwenSDKConfig(std::shared_ptr<const NarwenSDKConfig> config) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.lock);
    registry.Require()->InitMessageSender(config);
}

void NarwenSDK::Shutdown() {
    Registry& registry = TheRegistry();
    std::shared_ptr<NarwenSDK> ending;  // Declared first, so that it ends outside the lock.
    const std::scoped_lock lock(registry.lock);
    ending.swap(registry.instance);
}

NarwenSDK::NarwenSDK(const std::shared_ptr<const NarwenSDKConfig>& config)
    : clock(HostOf(config).clock), heartbeat(*this, clock, mutex) {
    TakeBackSmallPiecesAtOnce();

    // The server expects all 37 bytes, the zero that ends the library's text included.
    std::string nDeviceId(UUIDDLLForPlexaC::bufferSize, '\0');
    const bool isGetNDeviceId = HostOf(config).nativeDeviceId(nDeviceId.data()) == 1;

    InitMessageSender(config);
    AddAttribute(AttributeMap::Object(
        {{"nDeviceId", isGetNDeviceId ? nDeviceId : ""}, {"isGetNDeviceId", isGetNDeviceId}}));
}

NarwenSDK::~NarwenSDK() {
    heartbeat.StopAndJoin();
    for (const auto& chain : chains) {
        chain->BeginShutdown();
    }
    const auto deadline = std::chrono::steady_clock::now() + postGrace;
    for (const auto& chain : chains) {
        chain->CancelPostsAt(deadline);
    }
}

void NarwenSDK::InitMessageSender(const std::shared_ptr<const NarwenSDKConfig>& config) {
    auto chain = std::make_unique<SenderChain>(*this, config, HostOf(config));

    const std::scoped_lock lock(mutex);
    if (!chains.empty()) {
        chains.back()->WindDown();
    }
    std::erase_if(chains, [](const auto& old) { return !old->IsWorking(); });
    chains.push_back(std::move(chain));
}

Text NarwenSDK::AccountId() const {
    const std::scoped_lock lock(mutex);
    return currentAccountId;
}

AttributeMap NarwenSDK::PhoneInfo() const {
    const std::scoped_lock lock(mutex);
    return scanningPhone;
}

Text NarwenSDK::OnlineSessionId() const {
    return heartbeat.getSessionId();
}

void NarwenSDK::PutHeaderAttrAndRole(AttributeMap& msg) const {
    const std::scoped_lock lock(mutex);
    PutAll(msg, commonAttributes);
    if (currentRole) {
        PutAll(msg, currentRole->Attributes());
    }
}

std::optional<RoleInfo> NarwenSDK::Role() const {
    const std::scoped_lock lock(mutex);
    return currentRole;
}

AttributeMap NarwenSDK::headerAttr() const {
    const std::scoped_lock lock(mutex);
    return commonAttributes;
}

void NarwenSDK::SetHeaderAttr(AttributeMap attributes) {
    const std::scoped_lock lock(mutex);
    commonAttributes = std::move(attributes);
}

void NarwenSDK::AddAttribute(const AttributeMap& attribute) {
    const std::scoped_lock lock(mutex);
    PutAll(commonAttributes, attribute);
}

void NarwenSDK::Send(std::optional<BaseInfo> baseInfo) {
    if (!baseInfo) {
        return;
    }
    const std::scoped_lock lock(mutex);
    baseInfo->AddAttributes(scanningPhone);
    chains.back()->Head().Send(std::move(*baseInfo).Attributes());
}

void NarwenSDK::Quiet() {
    const std::scoped_lock lock(mutex);
    chains.back()->Head().Quiet();
}

void NarwenSDK::EndQuiet() {
    const std::scoped_lock lock(mutex);
    chains.back()->Head().EndQuiet();
}

}  // namespace analytics

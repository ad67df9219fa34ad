#include "analytics/chain/sender_chain.h"

#include "base/crypto.h"
#include "base/encoding.h"

namespace analytics {

std::string BuildKey(const Text& appId, std::string_view salt) {
    return base::ToHex(base::Md5(appId.value_or("").append(salt)));
}

SenderChain::SenderChain(const NarwenSDK& sdk, std::shared_ptr<const NarwenSDKConfig> given,
                         const Host& host)
    : config(std::move(given)),
      key(BuildKey(config->AppId, host.salt)),
      post(std::chrono::seconds(config->HttpTimeoutSeconds)),
      sign(post, std::make_unique<HmacSha1Signer>(key)),
      encrypt(sign, std::make_unique<DefaultMessageEncryptor>(key)),
      adapt(config->DataUrl + "/bisdk/batchpush?appId=" + config->AppId.value_or(""), encrypt),
      store(config->MessageStoreDir(), config->Env->WorkDir, host.fileCalls),
      resend(adapt, store, *config),
      builder(*config),
      batch(resend, builder, *config, [this] { resend.Finish(); }),
      attach(batch, sdk, host.clock),
      head(attach, {&resend}) {}

void SenderChain::WindDown() {
    batch.Finish();
}

bool SenderChain::IsWorking() const {
    // In this order, since the batch worker is the one that starts the other.
    return batch.BatchWorker().IsRunning() || resend.ResendWorker().IsRunning();
}

void SenderChain::BeginShutdown() {
    store.Hurry();
    resend.StopPosting();
    batch.Finish();
}

void SenderChain::CancelPostsAt(Worker::Deadline deadline) {
    batch.BatchWorker().WaitUntil(deadline);
    resend.ResendWorker().WaitUntil(deadline);
    post.Cancel();
}

}  // namespace analytics

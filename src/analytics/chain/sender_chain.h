#pragma once

#include "analytics/chain/attach_common_attributes_sender.h"
#include "analytics/chain/batch_message_sender.h"
#include "analytics/chain/file_message_store.h"
#include "analytics/chain/quietable_proxy_message_sender.h"
#include "analytics/chain/quietable_resendable_message_sender.h"
#include "analytics/wire/adaptor_http_message_sender.h"
#include "analytics/wire/encrypt_http_message_sender.h"
#include "analytics/wire/sign_http_message_sender.h"
#include "analytics/wire/simple_http_message_sender.h"

namespace analytics {

/// The key that encrypts and signs an application's batches: 32 hexadecimal digits.
std::string BuildKey(const Text& appId, std::string_view salt);

/// The eight links that carry a message to the server under one configuration:
///
///     caller's thread   quiet switch, common attributes, queue
///     batch worker      batch, then post or store
///     either worker     JSON, encrypt, sign, POST
class SenderChain {
public:
    /// Starts no thread. Throws when the folder of unsent batches cannot be had.
    SenderChain(const NarwenSDK& sdk, std::shared_ptr<const NarwenSDKConfig> config,
                const Host& host);

    IQuietableMessageSender& Head() { return head; }

    /// After a reset: in the background, delivers all that it holds as usual, and then ends.
    void WindDown();
    bool IsWorking() const;

    /// At the program's end: like WindDown, but all that it holds goes to the store.
    void BeginShutdown();
    /// Waits for the workers until `deadline`, and then cuts off the posts that hold them up.
    void CancelPostsAt(Worker::Deadline deadline);

private:
    const std::shared_ptr<const NarwenSDKConfig> config;
    const std::string key;

    // From tail to head, so that each link, and its worker, ends before those that it uses.
    SimpleHttpMessageSender post;
    SignHttpMessageSender sign;
    EncryptHttpMessageSender encrypt;
    AdaptorHttpMessageSender adapt;
    FileMessageStore store;
    QuietableResendableMessageSender resend;
    BatchMessageBuilder builder;
    BatchMessageSender batch;
    AttachCommonAttributesSender attach;
    QuietableProxyMessageSender head;
};

}  // namespace analytics

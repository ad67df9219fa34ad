#pragma once

#include <map>

#include "base/json.h"
#include "local_service/accounts.h"
#include "local_service/code_sender.h"
#include "local_service/phone.h"
#include "local_service/secrets.h"

namespace local_service {

/// An image captcha that was handed out and has not been answered.
struct Captcha {
    std::string passportId;
    std::string digits;
    bool used = false;
};

/// Everything that the endpoints share. Only the keys and the accounts outlast a run.
struct State {
    const base::Clock& clock;
    const std::string url;
    const base::Deployment deployment;
    Accounts accounts;

    CodeSender codes{clock};
    Phone phone{clock};
    PasswordKey passwordKey;
    Recent<Captcha, 64> captchas;
    std::map<std::string, int> wrongPasswords;            // by passport id
    std::map<std::string, std::string> faceCheckTickets;  // by passport id

    Recent<Order, 256> orders;
    bool sandboxPayments = false;
    Recent<std::string, 256> giftedRoles;

    Recent<base::Json, 500> traces;
    Recent<base::Json, 100> batches;
};

}  // namespace local_service

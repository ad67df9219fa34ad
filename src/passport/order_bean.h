#pragma once

#include <string>

namespace passport {

/// The order that the host hands to the pay window. An empty text is not sent.
struct OrderBean {
    std::string ChannelId;  // set by the pay window
    std::string PassportId;
    std::string ProductId;
    std::string ProductName;
    std::string ProductDec;
    std::string ProductTitle;  // the name of the game's currency
    std::string Price;         // in whole currency units
    std::string Amount;
    std::string ServerId;
    std::string RoleId;
    std::string RoleName;
    std::string Ext;
    std::string GameTradNo;  // what the host searches the order by

    // The picture of the pay code, which the server draws.
    std::string Width = "700";
    std::string Height = "700";
    std::string Format = "png";
};

}  // namespace passport

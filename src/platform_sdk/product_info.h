/*
 * Describes store products and the envelope that brings them, along with their JSON names. Each
 * type has one JsonFields template that passes name and member pairs to a visitor, so one list can
 * serve more than one direction of mapping.
 */
#pragma once

#include <string>
#include <vector>

#include "platform_sdk/types.h"

namespace platform_sdk {

/// One product of the channel's store.
struct ProductInfo {
    std::string ProductId;
    std::string ProductType;
    std::string Price;
    std::string PormattedPrice;
    std::string ProductDesc;
    std::string ProductName;
    std::string CurrencyCode;
    std::string CountryCode;
    std::string MicrosPrice;

    std::string ToJson() const;

    // `self` is deduced, so it binds to a const object as well as a mutable one. A member that is
    // not listed here stays out of the JSON.
    static void JsonFields(auto& self, auto field) {
        field("ProductId", self.ProductId);
        field("ProductType", self.ProductType);
        field("Price", self.Price);
        field("PormattedPrice", self.PormattedPrice);
        field("ProductDesc", self.ProductDesc);
        field("ProductName", self.ProductName);
        field("CurrencyCode", self.CurrencyCode);
        field("CountryCode", self.CountryCode);
        field("MicrosPrice", self.MicrosPrice);
    }
};

/// The platform side's answer to a request for products.
struct ProductInfosData {
    int code = 0;
    // Starts absent, unlike the request records, whose texts start as "".
    OptionalText msg;
    std::vector<ProductInfo> jsonParams;

    static void JsonFields(auto& self, auto field) {
        field("code", self.code);
        field("msg", self.msg);
        field("jsonParams", self.jsonParams);
    }
};

}  // namespace platform_sdk

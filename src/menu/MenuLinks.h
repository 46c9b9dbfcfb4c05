#pragma once
// Where the menu's link buttons lead: build settings kept in content
// (settings/links.json), included into the navigator's `links` field.
#include <string>
#include <string_view>

#include "platform/reflect/TypeOf.h"

namespace ridgeline {

struct MenuLinks {
    static constexpr const char* typeName = "MenuLinks";

    std::string storeHost;         // scheme and host of the app store's pages
    std::string privacyPolicyHost; // scheme and host of the privacy-policy page
    std::string developerId;       // the studio's id on the app store

    static void reflect(rl::TypeBuilder<MenuLinks>& t) {
        t.field("storeHost", &MenuLinks::storeHost)
            .field("privacyPolicyHost", &MenuLinks::privacyPolicyHost)
            .field("developerId", &MenuLinks::developerId);
    }

    // The store's page of the application `applicationId`.
    std::string appDetailsUrl(std::string_view applicationId) const;
    std::string privacyPolicyUrl() const;
    // The store's page listing the developer's games.
    std::string developerPageUrl() const;
};

// Percent-encodes everything but unreserved characters, for a query value.
std::string encodeQueryValue(std::string_view value);

} // namespace ridgeline

/*
 * Collects keywords in the order first added, comparing each exactly with those kept, so differing
 * case counts as different.
 */
#include "platform/adsdk/AdRequest.h"

#include <algorithm>

namespace rl {

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
    if (!keyword.empty() && std::find(keywords_.begin(), keywords_.end(), keyword) == keywords_.end()) {
        keywords_.push_back(std::move(keyword));
    }
    return *this;
}

} // namespace rl

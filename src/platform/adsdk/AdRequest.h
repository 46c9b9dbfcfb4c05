#pragma once
// An ad request of the first network: targeting keywords, nothing else.
//
//   AdRequest request = AdRequest::Builder().addKeyword("sniper").build();
#include <string>
#include <vector>

namespace rl {

class AdRequest {
public:
    class Builder {
    public:
        // Empty and repeated keywords are dropped: the network ignores them anyway.
        Builder& addKeyword(std::string keyword);
        AdRequest build() const { return AdRequest(keywords_); }

    private:
        std::vector<std::string> keywords_;
    };

    AdRequest() = default;
    const std::vector<std::string>& keywords() const { return keywords_; }

private:
    explicit AdRequest(std::vector<std::string> keywords) : keywords_(std::move(keywords)) {}
    std::vector<std::string> keywords_;
};

} // namespace rl

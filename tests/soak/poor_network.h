#pragma once

#include <deque>

#include "engine/http.h"
#include "engine/mailbox.h"
#include "engine/random.h"

namespace velor {

/// The real transport, but its answers come up to three seconds late, and some are lost after the server has acted.
class PoorNetwork final : public Http {
public:
    PoorNetwork(Mailbox& mailbox, Random& random) : mailbox_(mailbox), random_(random), real_(openHttp(mailbox)) {}

    void post(std::string url, std::string form, std::weak_ptr<const void> receiver, Completion done) override {
        const int delay = random_.chance(50) ? 0 : random_.below(kMostSteps);
        const bool isLost = random_.chance(15);
        real_->post(std::move(url), std::move(form), receiver, [=, this](const HttpResponse& response) {
            underWay_.push_back({delay, [=] {
                                     if (!receiver.expired()) done(isLost ? HttpResponse{} : response);
                                 }});
        });
    }

    /// The driver calls it before every step.
    void settle() override {
        real_->settle();
        if (underWay_.empty() || underWay_.front().stepsLeft-- > 0) return;
        mailbox_.post(std::move(underWay_.front().arrive));
        underWay_.pop_front();
    }

private:
    static constexpr int kMostSteps = 180;

    struct Answer {
        int stepsLeft;
        std::function<void()> arrive;
    };

    Mailbox& mailbox_;
    Random& random_;
    std::unique_ptr<Http> real_;
    std::deque<Answer> underWay_;
};

}  // namespace velor

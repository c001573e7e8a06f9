#include "shell/ad_wait.h"

#include "shell/host.h"

namespace courtmark {

void showInterstitial(const Element& inter) {
    inter.scene().host().platform().ads.show();
}

Sequence adWait(Controller& owner, const Element* inter, double delay) {
    (void)owner;
    co_await seconds(delay);
    showInterstitial(*inter);
}

}  // namespace courtmark

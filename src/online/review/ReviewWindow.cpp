/*
 * Asks the platform's review service for a review flow, launches it when the answer is good, and
 * turns the window off without waiting for either.
 */
#include "online/review/ReviewWindow.h"

#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/IReviewPrompt.h"
#include "platform/services/Services.h"

namespace dg {

ReviewWindow::ReviewWindow() {
    RegisterHandler("BTN_ReviewOn", &ReviewWindow::BTN_ReviewOn);
}

void ReviewWindow::BTN_ReviewOn() {
    RequestReviewAndroid();
    if (UIWindow* window = GetGameObject().GetComponent<UIWindow>()) {
        window->TurnOff();
    }
}

void ReviewWindow::RequestReviewAndroid() {
    // The answer may come after this component is destroyed, so the callback holds a handle that
    // can be tested instead of the this pointer.
    const Handle self = GetHandle();
    Platform::Svc().Review().RequestReviewFlow([self](const ReviewRequestAnswer& answer) {
        // Tied to the component: a scene left meanwhile ends the routine; an error ends it silently.
        if (HandleRegistry::Resolve(self) == nullptr || !answer.Ok()) {
            return;
        }
        Platform::Svc().Review().LaunchReviewFlow(answer.info, [](int) {});
    });
}

}  // namespace dg

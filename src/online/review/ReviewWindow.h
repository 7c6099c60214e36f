#pragma once

#include "platform/engine/Component.h"

namespace dg {

// The invitation to rate the game: its accept button hands over to the store's review flow and closes
// the window at once. The flow runs on as long as this component lives, and says nothing on errors.
class ReviewWindow : public Component {
public:
    ReviewWindow();

    void BTN_ReviewOn();
    void RequestReviewAndroid();
};

}  // namespace dg

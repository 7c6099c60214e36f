#pragma once

namespace dg {

// The party member detail, told to redraw its weapon part after an equipment change.
class IPartyDetailWindow {
public:
    virtual ~IPartyDetailWindow() = default;

    virtual void WeponSet() = 0;
};

}  // namespace dg

#pragma once

#include "collections/list/GridCell.h"
#include "core/records/AllCharcterData.h"
#include "platform/engine/Ref.h"

namespace dg {

class FriendIconWindow;
class Image;

// One character of the portrait picker: its picture, and a tap that takes it as the own portrait.
class FriendRowCell : public GridCell<AllCharcterData> {
public:
    using GridCell<AllCharcterData>::SetData;
    // Binds the character (none past the end of the master) for the picker `FW`.
    void SetData(Ptr data, FriendIconWindow* FW);
    void SetPicker(FriendIconWindow* FW);

    Ref<Image> m_Img;

protected:
    void OnTap(const Ptr& record) override;
    void PlaySE(EN_SE se) override;
    void Draw(const AllCharcterData& data) override;

private:
    Ref<FriendIconWindow> m_FIconWind;
};

}  // namespace dg

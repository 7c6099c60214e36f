/*
 * Plays two scripted talks between a boy and a girl figure over the darkened hub, one step per
 * call of BTN_EventStep or BTN_EventStep2. A step hides the next button, advances the shared
 * m_EventStep and usually types the message at m_MesCnt, whose completion shows the button again.
 * The first talk also has steps that type nothing and open a hole in the mask over a hub button
 * instead. Build and AimAtHub set the references both talks work on, so they come before
 * PUB_TutoStart and PUB_WorldEventStart.
 */
#include "hub/daily/FirstTutorialManager.h"

#include <string>
#include <utility>

#include "core/Common.h"
#include "hub/home/RadyManager.h"
#include "hub/home/RadySceneBuilder.h"
#include "hub/ui/HubWindows.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CutoutMask.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/TextUtil.h"

namespace dg {
using CommonLib::Common;

namespace {

void Show(const Ref<GameObject>& object, bool on) {
    HubWindows::Show(object, on);
}
void Empty(const Ref<Text>& text) {
    if (Text* t = text.Get()) {
        t->SetText("");
    }
}

// Who speaks each message: true for the girl.
constexpr std::array<bool, 13> GIRL_TALKS{true,  false, true, false, true,  true, false,
                                          false, false, true, false, false, false};
// The speaker changes at messages 2, 5 and 7, which is why BTN_EventStep2 swaps the figures at
// steps 1, 4 and 6. Keep the two in step when editing.
constexpr std::array<bool, 8> GIRL_TALKS2{false, false, true, true, true, false, false, true};

}  // namespace

// Message i is spoken by GIRL_TALKS[i], and the switch in BTN_EventStep decides at which step it
// comes up. A message added or moved here needs the same change in both.
const std::array<std::string_view, 13> FirstTutorialManager::m_EventTalk{
    "いらっしゃい！\nあなたが新しいギルドマスターね！\n私は受付係のグレーテルよ！",
    "初めまして！\n僕はヘンゼルだよ！\nグレーテルと一緒に受付係をやってるよ！",
    "これから数々のダンジョンを攻略して\nギルドを大きくしましょう！",
    "今の僕たちのギルドは、\nとても小さなギルドだからね...\n期待してるよ！ギルドマスター！",
    "それじゃあ早速パーティーを編成して\nダンジョン攻略の準備をしましょう！",
    "今私たちのギルドには3人の冒険者がいるわ！\nダンジョンの攻略に向かうには\n4人冒険者が必要よ！",
    "ジェムコインを使用して\n新しい冒険者を雇えるんだ！\n今ギルドにあるのは5枚だから1人雇えるよ！",
    "このコインを使って冒険者雇に行こう！\n下の「ガチャボタン」を押してね！",
    "おぉ！\n強うそうな冒険者が雇えたみたいだね！",
    "さっき雇った新しい冒険者を\nパーティーに加えましょう！\n右下の「空きボタン」を押してね！",
    "うんうん！\n4人パーティーが組めたね！",
    "これで準備完了だから、\n「ダンジョンボタン」を押して\n攻略に行こう！",
    "僕たちからの説明は以上だよ！\nそれじゃあギルドの\n繁栄を目指して頑張ってね！",
};

// This talk has no pauses for hub buttons, so message k comes up at step k - 1 and step 7, after
// the last message, ends it.
const std::array<std::string_view, 8> FirstTutorialManager::m_EventTalk2{
    "ギルドマスター！\n大ニュースだよ",
    "前から発注してた、船が届いたんだ！\nこれでさらに、遠方の「ダンジョン攻略」が\n可能になったよ！",
    "メインダンジョンを開くと、\nワールドマップが表示されるようになったよ！",
    "説明が終わったら見てるといいよ！",
    "外界なんて想像つかないね...\n楽しみ...！",
    "より強力なモンスターが出現するかもね...!\n勝てないと思ったらイベントダンジョンで\nキャラを入手したり...",
    "錬金釜で強い装備品を入手して準備しようね！",
    "それじゃあギルドの皆！\n頑張ってね！！",
};

void FirstTutorialManager::Awake() {
    // The names must match the strings Build gives to the next buttons.
    RegisterHandler("BTN_EventStep", &FirstTutorialManager::BTN_EventStep);
    RegisterHandler("BTN_EventStep2", &FirstTutorialManager::BTN_EventStep2);
    // The step before the first: both talks show their opening message at -1 without advancing
    // m_MesCnt.
    m_EventStep = -1;
    Show(m_FirstTutoObjs, false);
    Show(m_BackCharImg, false);
}

// Hands the mask one cut-out at a time. The talk does this ahead of the step that shows the hole,
// so the mask is already aimed when the hole appears.
void FirstTutorialManager::Follow(const Ref<GameObject>& cutout) {
    if (CutoutMask* mask = m_TargetMask.Get()) {
        mask->Follow(cutout.Get());
    }
}

// Walks the places of the currently selected party in order and returns the card of the first
// empty one: with places 0 to 2 filled, card 3. A missing manager or a slot out of range gives the
// last card, as a full party does.
GameObject* FirstTutorialManager::FirstEmptyCard() const {
    const RadyManager* mng = m_RadyMng.Get();
    // The range is checked before the cast, since a negative slot would turn into a huge index.
    if (mng != nullptr && mng->m_PartySlot >= 0 && mng->m_PartySlot < RadyManager::PARTY_SLOTS) {
        const auto slot = static_cast<std::size_t>(mng->m_PartySlot);
        for (std::size_t p = 0; p < m_partyCards.size(); ++p) {
            if (!mng->m_PartyDatas[slot][p]) {
                return m_partyCards[p].Get();
            }
        }
    }
    // A full party still has the talk point at the last place, where the new member was asked for.
    return m_partyCards.back().Get();
}

// Lays all three holes over their targets in one go. The party hole's target depends on who is in
// the party, so the first talk calls this again before it shows that hole.
void FirstTutorialManager::PlaceHoles() {
    const std::array<std::pair<GameObject*, GameObject*>, 3> holes{{
        {m_GatyaUnMaskObj.Get(), m_gatyaButton.Get()},
        {m_PartyUnMaskObj.Get(), FirstEmptyCard()},
        {m_DungeonUnMaskObj.Get(), m_dungeonButton.Get()},
    }};
    for (const auto& [hole, button] : holes) {
        // A missing hole or target skips only its own pair; the others are still placed.
        if (hole == nullptr || button == nullptr) {
            continue;
        }
        // Same centre and extent on the canvas as the button, wherever either hangs in the tree.
        const Transform& target = button->GetTransform();
        Transform& own = hole->GetTransform();
        own.SetPosition(target.Position());
        const Vec3 scale = target.LossyScale();
        const Vec3 parentScale =
            hole->Parent() != nullptr ? hole->Parent()->GetTransform().LossyScale() : Vec3::One();
        const Vec2 size = target.SizeDelta();
        // The button's size on the canvas is converted back into the units of the hole's parent. A
        // button 200 wide at scale 1.5 covers 300; under a parent scaled 0.5 the hole needs 200 *
        // 1.5 / 0.5 = 600 to cover the same 300. The hole's own local scale is not part of the
        // sum, so it has to stay 1.
        own.SetSizeDelta({size.x * scale.x / parentScale.x, size.y * scale.y / parentScale.y});
    }
}

// The common opening of both talks: everything a talk may show is put away, then the mask, the
// backdrop and the layer are shown. The counters are left alone, so the first step is the one
// Awake set.
void FirstTutorialManager::Prepare() {
    Empty(m_BoyMes);
    Empty(m_GirlMes);
    Show(m_GatyaUnMaskObj, false);
    Show(m_PartyUnMaskObj, false);
    Show(m_DungeonUnMaskObj, false);
    Show(m_Mask, true);
    Show(m_FrontBoy, false);
    Show(m_FrontGirl, false);
    Show(m_NextEventBtn, false);
    Show(m_NextEventBtn2, false);
    Show(m_BackCharImg, true);
    Show(m_FirstTutoObjs, true);
    PlaceHoles();
    // Aimed now although the hole is still hidden; the first talk shows it at step 7.
    Follow(m_GatyaUnMask);
}

void FirstTutorialManager::PUB_TutoStart() {
    Prepare();
    // The opening message comes up without a press, by taking step -1 here.
    BTN_EventStep();
}

void FirstTutorialManager::PUB_WorldEventStart() {
    Prepare();
    BTN_EventStep2();
    // Cleared as soon as this talk begins, whereas the first talk clears its own key only at step
    // 4.
    Platform::Save().SetBool(Common::KEY_WORLD_TT, false);
}

void FirstTutorialManager::TypeInto(const Ref<Text>& text, std::string_view message,
                                    const Ref<GameObject>& next) {
    Text* t = text.Get();
    // Without a text nothing is typed, and the next button stays hidden because only the
    // typewriter's completion shows it.
    if (t == nullptr) {
        return;
    }
    // The time grows with the length in UTF-16 units, line breaks included, so a message of 40
    // units takes twice as long as one of 20.
    const double seconds = TYPE_SECONDS_PER_UNIT * static_cast<double>(TextUtil::Utf16Length(message));
    // A message still being typed into this text is stopped first, or two typewriters would write
    // to it at once.
    GetEngine().Tweens().KillAll(t);
    UITweens::Typewriter(*t, std::string(message), seconds, Clock::Real)
        .SetEase(Ease::Linear)
        .BindTo(&t->GetGameObject())
        .OnComplete([next] { Show(next, true); });
}

void FirstTutorialManager::MessageOn() {
    // The hub may take its steps out of order; a count past the table shows nothing.
    if (m_MesCnt < 0 || m_MesCnt >= static_cast<int>(m_EventTalk.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(m_MesCnt);
    TypeInto(GIRL_TALKS[i] ? m_GirlMes : m_BoyMes, m_EventTalk[i], m_NextEventBtn);
}

void FirstTutorialManager::MessageOn2() {
    // The same bounds check as in MessageOn, against this talk's shorter table.
    if (m_MesCnt < 0 || m_MesCnt >= static_cast<int>(m_EventTalk2.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(m_MesCnt);
    TypeInto(GIRL_TALKS2[i] ? m_GirlMes : m_BoyMes, m_EventTalk2[i], m_NextEventBtn2);
}

// Ends either talk. Clearing m_FirstTutorialMode tells the home controller that the talk is over,
// so it belongs with hiding the layer.
void FirstTutorialManager::Finish() {
    Show(m_BackCharImg, false);
    Show(m_FirstTutoObjs, false);
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->m_FirstTutorialMode = false;
    }
}

// The first talk as a state machine: s is the step being taken now, m_EventStep already the one
// after it. Counting from message 0 at step -1, steps 0 to 6 type messages 1 to 7, steps 8 and 9
// type 8 and 9, and steps 11 to 13 type 10 to 12. Steps 7, 10 and 14 type nothing, and step 15
// ends the talk.
void FirstTutorialManager::BTN_EventStep() {
    Show(m_NextEventBtn, false);
    const int s = m_EventStep;
    // The count stops at 1000, so further calls cannot overflow it; each of them still lands in
    // the branch that finishes.
    m_EventStep = s < 1000 ? s + 1 : s;
    switch (s) {
        case -1:
            Show(m_FrontGirl, true);
            Show(m_FrontBoy, false);
            Empty(m_GirlMes);
            MessageOn();
            return;
        // The boy takes over from the girl, so her text is emptied along with her figure.
        case 0:
        case 2:
        case 5:
            ++m_MesCnt;
            Show(m_FrontGirl, false);
            Show(m_FrontBoy, true);
            Empty(m_GirlMes);
            MessageOn();
            return;
        case 1:
        case 3:
        case 9:
            ++m_MesCnt;
            Show(m_FrontBoy, false);
            Show(m_FrontGirl, true);
            Empty(m_BoyMes);
            MessageOn();
            return;
        // The girl speaks twice in a row here, so only her text is emptied and the figures stay.
        case 4:
            ++m_MesCnt;
            Empty(m_GirlMes);
            // From the sixth message on, the first-play talk is over for good, whatever happens next.
            Platform::Save().SetBool(Common::KEY_FIRST_TT, false);
            MessageOn();
            return;
        // The boy goes on speaking, so his figure stays and only his text is emptied.
        case 6:
        case 12:
        case 13:
            ++m_MesCnt;
            Empty(m_BoyMes);
            MessageOn();
            return;
        // Nothing is typed at this step, so the next button hidden above stays hidden and the
        // following step has to be called from elsewhere. Steps 10 and 14 wait in the same way.
        case 7:
            Empty(m_BoyMes);
            Show(m_FrontBoy, false);
            Show(m_GatyaUnMaskObj, true);
            return;
        case 8:
            ++m_MesCnt;
            Show(m_FrontBoy, true);
            Show(m_GatyaUnMaskObj, false);
            PlaceHoles();
            Follow(m_PartyUnMask);
            MessageOn();
            return;
        case 10:
            Empty(m_GirlMes);
            Show(m_FrontGirl, false);
            // Placed once more right before the hole is shown, so that it lies over the card that
            // is empty now.
            PlaceHoles();
            Show(m_PartyUnMaskObj, true);
            return;
        case 11:
            ++m_MesCnt;
            Show(m_FrontBoy, true);
            Show(m_PartyUnMaskObj, false);
            // No new placing is needed: step 10 laid the dungeon hole over its button along with
            // the others.
            Follow(m_DungeonUnMask);
            MessageOn();
            return;
        case 14:
            Empty(m_BoyMes);
            Show(m_FrontBoy, false);
            Show(m_DungeonUnMaskObj, true);
            return;
        default:
            if (s >= 15) {
                Finish();
            }
            return;
    }
}

// The second talk needs no switch: every step before 7 empties both texts and types the next
// message, and the figures change only where the speaker does.
void FirstTutorialManager::BTN_EventStep2() {
    Show(m_NextEventBtn2, false);
    const int s = m_EventStep;
    m_EventStep = s < 1000 ? s + 1 : s;
    if (s >= 7) {
        Finish();
        return;
    }
    // Step -1 shows the message m_MesCnt already stands at; every later step moves on first.
    if (s != -1) {
        ++m_MesCnt;
    }
    Empty(m_BoyMes);
    Empty(m_GirlMes);
    if (s == -1 || s == 4) {
        Show(m_FrontGirl, false);
        Show(m_FrontBoy, true);
    } else if (s == 1 || s == 6) {
        Show(m_FrontBoy, false);
        Show(m_FrontGirl, true);
    }
    MessageOn2();
}

// Puts away the mask alone. The figures, texts and counters stay as they are, so the talk goes on
// from the same step after PUB_TutoRialUnHide.
void FirstTutorialManager::PUB_TutoRialHide() {
    Show(m_Mask, false);
}
void FirstTutorialManager::PUB_TutoRialUnHide() {
    Show(m_Mask, true);
}

// Finds the hub objects the holes are laid over, so the hub's buttons and cards must exist by now.
// Card paths end in the place number, counted from 0.
void FirstTutorialManager::AimAtHub(const GameObject& canvas) {
    m_gatyaButton = canvas.Find(RadySceneBuilder::GATYA_BUTTON_PATH);
    m_dungeonButton = canvas.Find(RadySceneBuilder::DUNGEON_BUTTON_PATH);
    for (std::size_t p = 0; p < m_partyCards.size(); ++p) {
        m_partyCards[p] = canvas.Find(RadySceneBuilder::PARTY_CARD_PATH + std::to_string(p));
    }
}

// Creation order matters: the backdrop comes before the layer, and inside the layer the mask comes
// before the figures and next buttons, so these are drawn over the darkening.
FirstTutorialManager* FirstTutorialManager::Build(GameObject& parent, RadyManager& mng) {
    GameObject* back = UIBuilder::Panel(parent, "TutoBackChar", {0.0f, 0.0f, 1080.0f, 1920.0f});
    back->AddComponent<Image>()->SetSpriteKey("tutorial/back");
    // A picture behind the talk: presses go through it to the mask, or, while the mask is put away for
    // a window the talk opened, to that window.
    back->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    GameObject* layer = UIBuilder::Panel(parent, "FirstTutoObjs", {0.0f, 0.0f, 1080.0f, 1920.0f});
    auto* tuto = layer->AddComponent<FirstTutorialManager>();
    tuto->m_RadyMng = &mng;
    tuto->m_BackCharImg = back;
    tuto->m_FirstTutoObjs = layer;

    GameObject* mask = UIBuilder::Panel(*layer, "Mask", {0.0f, 0.0f, 1080.0f, 1920.0f});
    mask->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    tuto->m_Mask = mask;
    tuto->m_TargetMask = mask->AddComponent<CutoutMask>();
    // The holes over the gacha button, the party's empty slot and the dungeon button; each is both the
    // spotlight that shows and the cut-out the mask lets presses through. They are laid over their
    // buttons when the talk starts; until then they cover nothing.
    auto hole = [&](const char* name, Ref<GameObject>& spot, Ref<GameObject>& cutout) {
        GameObject* h = UIBuilder::Panel(*mask, name, {0.0f, 0.0f, 0.0f, 0.0f});
        h->AddComponent<Image>()->SetSpriteKey("tutorial/spotlight");
        spot = h;
        cutout = h;
    };
    hole("GatyaUnMask", tuto->m_GatyaUnMaskObj, tuto->m_GatyaUnMask);
    hole("PartyUnMask", tuto->m_PartyUnMaskObj, tuto->m_PartyUnMask);
    hole("DungeonUnMask", tuto->m_DungeonUnMaskObj, tuto->m_DungeonUnMask);

    GameObject* girl = UIBuilder::Panel(*layer, "FrontGirl", {-250.0f, -200.0f, 500.0f, 900.0f});
    girl->AddComponent<Image>()->SetSpriteKey("tutorial/girl");
    tuto->m_FrontGirl = girl;
    tuto->m_GirlMes = UIBuilder::AddText(*girl, "Mes", {250.0f, -400.0f, 900.0f, 260.0f}, "", 36);
    tuto->m_GirlMes->SetAlignment(TextAnchor::UpperLeft);
    GameObject* boy = UIBuilder::Panel(*layer, "FrontBoy", {250.0f, -200.0f, 500.0f, 900.0f});
    boy->AddComponent<Image>()->SetSpriteKey("tutorial/boy");
    tuto->m_FrontBoy = boy;
    tuto->m_BoyMes = UIBuilder::AddText(*boy, "Mes", {-250.0f, -400.0f, 900.0f, 260.0f}, "", 36);
    tuto->m_BoyMes->SetAlignment(TextAnchor::UpperLeft);
    tuto->m_NextEventBtn = &UIBuilder::AddButton(*layer, "NextEventBtn", {400.0f, -780.0f, 200.0f, 100.0f},
                                                 tuto, "BTN_EventStep")
                                ->GetGameObject();
    // Both next buttons lie on the same spot; Prepare hides the two of them, and each talk shows
    // only its own.
    tuto->m_NextEventBtn2 = &UIBuilder::AddButton(*layer, "NextEventBtn2", {400.0f, -780.0f, 200.0f, 100.0f},
                                                  tuto, "BTN_EventStep2")
                                 ->GetGameObject();
    // Built hidden; Prepare shows both when a talk starts.
    back->SetActive(false);
    layer->SetActive(false);
    return tuto;
}

}  // namespace dg

#pragma once

#include "platform/engine/Ref.h"

namespace dg {

class Animator;
class BoxCollider2D;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Rigidbody2D;
class SpriteRenderer;
class Text;

// The widgets of one member (MainGameManager::m_PartyUI, index = member id), scene data. Transforms
// are held as their objects. The HP bar is a filled image until the fill-effect component of the shared
// UI effects takes its place.
struct ST_GAME_PARTY_UI {
    Ref<Text> Name, LV;
    Ref<Image> Icon, JobMat;
    Ref<Text> MAXHPText;
    Ref<Image> Waza1ZokuseiIcon;
    Ref<Text> Waza1Text, Waza1MesText;
    Ref<Image> Waza2ZokuseiIcon;
    Ref<Text> Waza2Text, Waza2MesText;
    Ref<Image> AtkBtn, VitBtn;
    Ref<Button> VitBtnFunc;
    Ref<CanvasGroup> VitBtnAlp;
    Ref<GameObject> VitBtnLock;
    Ref<Button> Skill1BtnFunc, Skill2BtnFunc;
    Ref<GameObject> Skill2BtnLock;
    Ref<Image> Skill1Gage, Skill2Gage;
    Ref<Text> Waza1SecText, Waza2SecText;
    Ref<Image> HPGage, HPColor;
    Ref<Text> HPText;
    Ref<GameObject> VITEF;
    Ref<SpriteRenderer> VITEFColor;
    Ref<GameObject> MagicRec;
    Ref<GameObject> DamegeEF, DeathEF, RebornEF, HealEF, AtkEF, VitEF, SpdEF, ChangeEF;
    Ref<SpriteRenderer> Spr;
    Ref<Image> ZokuseiUIImg, BuffAtkUIImg, BuffVitUIImg, BuffSpdUIImg, BuffPoizonUIImg, BuffHeatUIImg;
    Ref<Image> SkillUIImg;
    Ref<Text> SkillUIText;
    Ref<Animator> anim;
    Ref<BoxCollider2D> BtlCol, BodyCol, AtkCol;
    Ref<GameObject> CharTra, BtlSenserTra, DamegeTra;
    Ref<Rigidbody2D> rb;
};

}  // namespace dg

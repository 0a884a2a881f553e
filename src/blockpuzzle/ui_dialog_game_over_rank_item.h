#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

class Image;
class Text;

/// One row of the rank list: place, avatar, name and score, with the player's own row marked.
class UIDialogGameOverRankItem : public Component {
public:
    static void Describe(Schema<UIDialogGameOverRankItem>& schema);
    void SetItem(bool isMe, int rank, int score, const std::string& name, const std::string& avatar);

private:
    Ref<Image> imageBG;
    SpritePtr sprBG1;
    SpritePtr sprBG2;
    SpritePtr sprBG3;
    std::vector<Ref<SceneNode>> rankIconList;
    Ref<Text> textRankIdx4;
    Ref<Text> textRankIdx5;
    Ref<Text> textName;
    Ref<Text> textScore;
    Ref<Image> imageAvatar;
    std::vector<SpritePtr> avatarList;
    Ref<SceneNode> meTag;
    Ref<SceneNode> meFrame;
};

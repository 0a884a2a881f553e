/*
 * Fills one rank row from plain values. `SetItem` chooses the background, place icon, number,
 * colours and avatar afresh, with the player's own row taking precedence over the alternating look
 * of the others.
 */
#include "blockpuzzle/ui_dialog_game_over_rank_item.h"

#include "blockpuzzle/rank_board.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/log.h"
#include "services/analytics_service.h"

namespace {

// `Color` takes channels from 0 to 1, hence the division by 255.
const Color ME_COLOR{255 / 255.0f, 246 / 255.0f, 108 / 255.0f, 1};
const Color OTHER_COLOR{107 / 255.0f, 143 / 255.0f, 163 / 255.0f, 1};

}  // namespace

void UIDialogGameOverRankItem::Describe(Schema<UIDialogGameOverRankItem>& schema) {
    schema.Field("imageBG", &UIDialogGameOverRankItem::imageBG);
    schema.Field("sprBG1", &UIDialogGameOverRankItem::sprBG1);
    schema.Field("sprBG2", &UIDialogGameOverRankItem::sprBG2);
    schema.Field("sprBG3", &UIDialogGameOverRankItem::sprBG3);
    schema.Field("rankIconList", &UIDialogGameOverRankItem::rankIconList);
    schema.Field("textRankIdx4", &UIDialogGameOverRankItem::textRankIdx4);
    schema.Field("textRankIdx5", &UIDialogGameOverRankItem::textRankIdx5);
    schema.Field("textName", &UIDialogGameOverRankItem::textName);
    schema.Field("textScore", &UIDialogGameOverRankItem::textScore);
    schema.Field("imageAvatar", &UIDialogGameOverRankItem::imageAvatar);
    schema.Field("avatarList", &UIDialogGameOverRankItem::avatarList);
    schema.Field("meTag", &UIDialogGameOverRankItem::meTag);
    schema.Field("meFrame", &UIDialogGameOverRankItem::meFrame);
}

void UIDialogGameOverRankItem::SetItem(bool isMe, int rank, int score, const std::string& name,
                                       const std::string& avatar) {
    // The own row has its own background at any rank. Others alternate: rank 1 takes `sprBG2`,
    // rank 2 `sprBG1`.
    imageBG->SetSprite(isMe ? sprBG3 : rank % 2 != 0 ? sprBG2 : sprBG1);
    // Every icon is turned off first, so that one left on in the template or by an earlier call
    // does not show beside the new one.
    for (const auto& icon : rankIconList) icon->SetActive(false);
    const RankBoard::RankIcon icon = RankBoard::IconFor(rank);
    // An index past the end of the list shows no icon. Only the upper end is tested, so the index
    // must not be negative.
    if (icon.icon < static_cast<int>(rankIconList.size())) rankIconList[icon.icon]->SetActive(true);
    // Icon 3 puts its number in `textRankIdx4`, any other numbered icon in `textRankIdx5`. Without
    // a number both texts stay as they are.
    if (icon.number) (icon.icon == 3 ? textRankIdx4 : textRankIdx5)->SetText(std::to_string(*icon.number));
    textName->SetText(name);
    textScore->SetText(std::to_string(score));
    meTag->SetActive(isMe);
    meFrame->SetActive(isMe);
    textName->SetColor(isMe ? ME_COLOR : OTHER_COLOR);
    textScore->SetColor(isMe ? ME_COLOR : OTHER_COLOR);
    // The avatar comes last, so text that is not a number costs the row only its picture; name and
    // score are already set. When no index comes back, the image keeps its present sprite.
    try {
        if (const auto index = RankBoard::AvatarIndex(avatar, static_cast<int>(avatarList.size()))) {
            imageAvatar->SetSprite(avatarList[*index]);
        }
    } catch (const std::invalid_argument& error) {
        Log::Error("a rank row's avatar is no number: {}", error.what());
        AnalyticsService::LogException(error);
    }
}

/*
 * Shows one picture of the grid and reports taps on it by index. The screen calls SetPicture
 * first, which stores the thumbnail's address and sets the marks, and then StartLoad, which
 * requests the image. A tap passes the stored index to the picture set, which decides whether and
 * how to play.
 */
#include "screens/pictureset/ui_picture_list_row_item.h"

#include "content/loading_mark.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "screens/continue/continue_record.h"
#include "screens/pictureset/ui_picture_set.h"

void UIPictureListRowItem::Describe(Schema<UIPictureListRowItem>& schema) {
    schema.Field("pictureSet", &UIPictureListRowItem::pictureSet);
    schema.Field("image", &UIPictureListRowItem::image);
    schema.Field("loadingMark", &UIPictureListRowItem::loadingMark);
    schema.Field("markDone", &UIPictureListRowItem::markDone);
    schema.Field("progress", &UIPictureListRowItem::progress);
    schema.Field("progressText", &UIPictureListRowItem::progressText);
    schema.Handler("OnClick", &UIPictureListRowItem::OnClick);
    schema.State("idx", [](const UIPictureListRowItem& item) { return item.idx; });
}

void UIPictureListRowItem::SetPicture(int i, std::string thumbnailUri, std::int64_t thumbnailSize, bool photoDone,
                                      const std::string& packId, const std::string& photoId) {
    uri = std::move(thumbnailUri);
    size = thumbnailSize;
    idx = i;
    markDone->SetActive(photoDone);
    // Hidden first, so each early return below leaves the cell without progress. A finished
    // picture shows only its done mark.
    progress->SetActive(false);
    if (photoDone) return;
    // Saved progress is looked up by puzzle options as well as by picture, so the options last
    // used have to be found first.
    const std::optional<PuzzleOptions> options = ContinueRecord::LastOptions(packId, photoId);
    if (!options) return;
    if (const auto text = ContinueRecord::SavedProgress(packId, photoId, *options)) {
        progress->SetActive(true);
        progressText->SetText(*text);
    }
}

void UIPictureListRowItem::StartLoad() {
    if (uri.empty()) return;
    Node().SetActive(true);
    loadingMark->LoadImage(image, uri, size);
}

void UIPictureListRowItem::OnClick() {
    if (pictureSet) pictureSet->OnClickPlay(idx);
}

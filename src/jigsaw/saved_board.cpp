/*
 * Converts between the board model and the flat piece list of a save. Saved pieces are known by
 * id, not by table index, so a resume looks each one up again.
 */
#include "jigsaw/saved_board.h"

std::vector<SavedPiece> PiecesToSave(const BoardModel& model) {
    std::vector<SavedPiece> saved;
    for (int i = 0; i < model.Count(); ++i) {
        const BoardPiece& piece = model.Piece(i);
        if (piece.InTray()) continue;
        saved.push_back({model.IdOf(i), piece.position, piece.angle, piece.placement == Placement::Locked});
    }
    return saved;
}

std::vector<int> PlaceRestoredPieces(BoardModel& model, const RestoredBoard& board, bool allowRotate) {
    std::vector<int> placed;
    for (const SavedPiece& saved : board.pieces) {
        const std::optional<int> index = model.IndexOfId(saved.id);
        // An id that the model does not know is skipped, and the rest are still placed.
        if (!index) continue;
        BoardPiece& piece = model.Piece(*index);
        // The saved locked flag is not applied here; each piece starts loose.
        piece.placement = Placement::Loose;
        piece.position = saved.position;
        piece.angle = allowRotate ? saved.angle : 0;
        placed.push_back(*index);
    }
    return placed;
}

std::vector<int> PieceIds(const BoardModel& model) {
    std::vector<int> ids(model.Count());
    for (int i = 0; i < model.Count(); ++i) ids[i] = model.IdOf(i);
    return ids;
}

/*
 * Compares the leading bytes with two signatures; input shorter than one cannot match it.
 */
#include "content/picture_bytes.h"

bool LooksLikePicture(std::string_view bytes) {
    constexpr std::string_view JPEG("\xFF\xD8\xFF", 3);
    constexpr std::string_view PNG("\x89PNG\r\n\x1A\n", 8);
    return bytes.starts_with(JPEG) || bytes.starts_with(PNG);
}

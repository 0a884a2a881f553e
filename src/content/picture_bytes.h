#pragma once

#include <string_view>

/// Whether downloaded bytes begin as a JPEG or PNG picture does; an error page sent with success does not.
bool LooksLikePicture(std::string_view bytes);

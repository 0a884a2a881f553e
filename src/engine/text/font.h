#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FontFace;
struct FieldSource;

enum class FontWeight { Bold, ExtraBold };
std::vector<std::string_view> EnumNames(FontWeight);

/// A family named in "scenes/fonts.yaml": a face for each weight, and one for the characters that those lack.
class Font {
public:
    static std::shared_ptr<Font> Load(const std::string& name);
    static std::shared_ptr<Font> Default() { return Load("default"); }

    explicit Font(std::string fontName) : name(std::move(fontName)) {}

    const std::string& Name() const { return name; }
    FontFace& MainFace(FontWeight weight) const;
    FontFace& FallbackFace() const;

private:
    std::string name;
};

using FontPtr = std::shared_ptr<Font>;

void ReadField(const FieldSource& source, FontPtr& field);

#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

class ScrollView;
class Text;

/// The on-screen debug log: a hidden overlay whose text grows by a line at each entry. It is shown only after the
/// settings menu's hidden gesture; entries are kept whether or not it shows.
class DebugLayer : public Singleton<DebugLayer> {
public:
    static void Describe(Schema<DebugLayer>& schema);

    /// Every entry follows a line break, so the first one follows an empty line.
    void Log(std::string_view line);

    template <class... Args>
    void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    /// The overlay's switch: the log shows while it is on.
    void OnToggleScrollSwitch(bool on);

private:
    void OnBecomeInstance() override;

    Ref<Text> text;
    Ref<ScrollView> scrollView;
};

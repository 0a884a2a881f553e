/*
 * Logs to a debug layer while it is inactive and checks that the entries are kept, then flips its
 * toggle to hide and show the scroll view.
 */
#include "ui/debug_layer.h"

#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "ui_fixture.h"

namespace {

class DebugLayerTest : public UiTest {};

TEST_F(DebugLayerTest, KeepsEveryEntryWhileHiddenAndItsSwitchShowsTheLog) {
    SceneNode& layer = *Build(R"(
- name: debug-layer
  Canvas: {}
  DebugLayer: {text: log, scrollView: log-view}
  children:
    - {name: switch, style: toggle, Toggle: {isOn: true, onValueChanged: DebugLayer::OnToggleScrollSwitch}}
    - name: log-view
      anchor: stretch
      ScrollView: {content: log}
      children: [{name: viewport, anchor: stretch, children: [{name: log, anchor: stretch, Text: {text: ""}}]}]
)")
                            .front();
    // Nothing in the scene text turns the layer off, so it must have gone inactive during the
    // build.
    EXPECT_FALSE(layer.ActiveSelf());
    DebugLayer::Instance->Log("first");
    DebugLayer::Instance->LogFormat("mem size: {}", 2048);
    // The text starts empty and a line break goes in front of each entry, hence the leading one.
    EXPECT_EQ(layer.Find("log")->Get<Text>()->GetText(), "\nfirst\nmem size: 2048");

    layer.SetActive(true);
    layer.Find("switch")->Get<Toggle>()->SetIsOn(false);
    EXPECT_FALSE(layer.Find("log-view")->ActiveSelf());
    layer.Find("switch")->Get<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(layer.Find("log-view")->ActiveSelf());
}

}  // namespace

#pragma once

#include <string>

/// The message boxes' manager with its three box templates, as a child of a top-level node of a test scene: append
/// it to the YAML after that node's `children:` line.
inline const std::string UI_MANAGER_NODE = R"(    - name: ui-manager
      anchor: stretch
      UIManager: {templateMsgBox1: msg-box-1, templateMsgBox2: msg-box-2, templateMsgBoxExit: msg-box-exit}
      children:
        - name: templates
          active: false
          children: [{template: msg-box-1}, {template: msg-box-2}, {template: msg-box-exit}]
)";

#pragma once

class QPlainTextEdit;

namespace quillbox::shell {

// Brings a jump's target to the front: the pane's main window comes in front and becomes
// active, and every other window of the program that covers the pane (the project
// window, a tool window, a list of places) steps aside, or at least off the cursor's line.
void BringJumpTargetForward(QPlainTextEdit& pane);

}  // namespace quillbox::shell

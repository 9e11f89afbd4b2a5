#pragma once

#include "host/Dialogs.h"
#include "host/qt/RepaintPump.h"
#include "printing/ListingPage.h"

#include <QDialog>

class QLabel;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::printing {

// Form13, "CodeListing": while a listing prints, its page, activity and the procedure or
// section being printed, and Cancel, which asks before it stops the run. The window is
// modal while it shows, so the run's yields let the user reach Cancel and nothing else.
class ListingWindow : public QDialog, public ListingProgress, public host::EventPump {
    Q_OBJECT
public:
    // The texts show in the encoding.
    ListingWindow(QWidget* mainWindow, const host::CodeEncoding& encoding, host::Dialogs& dialogs);

    // Centred over the main window (its parent) and shown, before the run starts.
    void showOverMainWindow();

    void showPage(std::string_view text) override;
    void showActivity(std::string_view text) override;
    void showItem(std::string_view text) override;
    void yield() override { pump_.yield(); }
    bool cancelRequested() const override { return pump_.cancelRequested(); }

    // "Cancel", and Escape: stops the run when the user answers Yes.
    void reject() override;

private:
    const host::CodeEncoding& encoding_;
    host::Dialogs& dialogs_;
    host::RepaintPump pump_{std::chrono::milliseconds(30), host::RepaintPump::Input::Handled};
    QLabel* page_;
    QLabel* activity_;
    QLabel* item_;
};

}  // namespace quillbox::printing

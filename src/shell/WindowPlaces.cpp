/*
 * Converts between Qt's pixel geometry and places in twips, so that a place is worked out in twips
 * and applied in pixels.
 */
#include "shell/WindowPlaces.h"

#include "shell/PlaceArithmetic.h"

#include <QWidget>

namespace quillbox::shell {

WindowPlace PlaceOf(const QWidget& window) {
    // x() and y() count the window's frame, width() and height() leave it out; move() and resize()
    // split it the same way.
    return {TwipsFromPixels(window.x()), TwipsFromPixels(window.y()), TwipsFromPixels(window.width()),
            TwipsFromPixels(window.height())};
}

void ApplyPlace(QWidget& window, const WindowPlace& place) {
    window.move(PixelsFromTwips(place.left), PixelsFromTwips(place.top));
    window.resize(PixelsFromTwips(place.width), PixelsFromTwips(place.height));
}

void CentreOverMainWindow(QWidget& window, const QWidget& mainWindow) {
    const WindowPlace target = CentreOver(PlaceOf(mainWindow), TwipsFromPixels(window.width()),
                                          TwipsFromPixels(window.height()));
    window.move(PixelsFromTwips(target.left), PixelsFromTwips(target.top));
}

}  // namespace quillbox::shell

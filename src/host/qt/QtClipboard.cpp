/*
 * Puts text and pictures on the system clipboard, each replacing what was there; strings pass as
 * UTF-8.
 */
#include "host/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace quillbox::host {

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtClipboard::setPicture(const ClipboardPicture& picture) {
    auto* data = new QMimeData;
    data->setImageData(QImage::fromData(QByteArray::fromStdString(picture.image)));
    if (!picture.metafile.empty()) data->setData("image/x-wmf", QByteArray::fromStdString(picture.metafile));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string QtClipboard::text() const { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace quillbox::host

#pragma once

#include "core/platform/helpengine.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

// The program's help window: shows one topic of the help file at a time, found by its context
// number, and the contents page. It is not modal; it stays open beside the program's windows
// until the user closes it or the main window sends quit(). The help file is an HTML file whose
// topics are <section> elements with the ids "contents" and "topic-<number>"; links between
// topics are "#<id>".
class HelpWindow : public QWidget, public HelpEngine
{
    Q_OBJECT

public:
    explicit HelpWindow(const QString &helpFilePath, QWidget *parent = nullptr);

    void showContext(int contextNumber) override;
    void showIndex() override;
    void quit() override;

    const QString &helpFilePath() const { return m_helpFilePath; }
    // The id of the topic on screen, empty while a notice stands in for a topic.
    const QString &currentTopic() const { return m_currentTopic; }

    QTextBrowser *helpText = nullptr;
    QPushButton *contentsButton = nullptr;
    QPushButton *backButton = nullptr;

private:
    // Reads the help file unless it was read already; false when it cannot be read. A failed
    // read is tried again at the next request, so a file put in place later is found.
    bool loadHelpFile();
    // Shows the topic with `id`, or a notice naming `missingName` when there is none.
    void openTopic(const QString &id, const QString &missingName);
    void showNotice(const QString &title, const QString &text);
    void linkClicked(const QUrl &link);
    void goBack();
    void bringToFront();

    QString m_helpFilePath;
    bool m_loaded = false;
    QHash<QString, QString> m_topics;
    QString m_currentTopic;
    // The topics shown before the current one, for "Back".
    QStringList m_history;
};

#pragma once
// The splash window shown during the start-up: the edition, the version, the
// server's address and the league's logo on an orange ground.

#include <QWidget>

#include "forms/Controls.h"

namespace app {

class Splach : public QWidget {
    Q_OBJECT
  public:
    // urlServeur: the server's address, shown without its final "/".
    explicit Splach(const QString& urlServeur, QWidget* parent = nullptr);

    // The window's size in twips: it has no frame.
    static constexpr int FormWidth = 3390;
    static constexpr int FormHeight = 4680;

    // The inner ground, behind the texts and pictures.
    forms::Shape* Shape1 = nullptr;
    forms::Image* Image2 = nullptr;
    forms::Image* Image1 = nullptr;
    forms::Label* Label8 = nullptr;
    forms::Label* Label2 = nullptr;
    forms::Label* Label1 = nullptr;

  private:
    // The Load handler: fills the texts and pictures and centres the window.
    void Load();
    void Image2_Click();

    QString urlServeur_;
};

}  // namespace app

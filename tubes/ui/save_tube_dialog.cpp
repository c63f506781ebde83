// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/ui/save_tube_dialog.h"

#include "core/numbers.h"
#include "framework/language.h"
#include "framework/shell.h"
#include "framework/tube_session.h"
#include "tubes/tube_library.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Names a user reads in the list; longer ones are a paste gone wrong.
constexpr int kMaxNameLength = 60;

struct Refusal {
    QString message;
};

// A limit as the program reads every field; empty is "none" where allowed.
double limitIn(const QLineEdit* edit, const QString& caption, bool optional)
{
    const std::string text = edit->text().trimmed().toStdString();
    if (text.empty() && optional)
        return 0;
    if (!readsAsNumber(text))
        throw Refusal {
            QCoreApplication::translate("SaveTubeDialog", "Введите %1 числом.").arg(caption)};
    const double v = parseTyped(text);
    if (!std::isfinite(v) || v <= 0 || v > 1e6)
        throw Refusal {QCoreApplication::translate("SaveTubeDialog", "%1 должно быть больше нуля.")
                           .arg(caption)};
    return v;
}

QString checkedName(const QString& text, bool first)
{
    const QString name = text.simplified();
    if (name.isEmpty() && first)
        throw Refusal {QCoreApplication::translate("SaveTubeDialog", "Введите название лампы.")};
    if (name.size() > kMaxNameLength)
        throw Refusal {
            QCoreApplication::translate("SaveTubeDialog", "Название «%1…» длиннее %2 знаков.")
                .arg(name.left(20))
                .arg(kMaxNameLength)};
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            throw Refusal {QCoreApplication::translate(
                "SaveTubeDialog", "В названии есть управляющий символ.")};
    return name;
}

// The file's texts keep a point, as the library's do; what the dialog
// shows takes the user's separator.
QString percent(double fraction, char separator = '.')
{
    return QString::fromStdString(fixedText(100.0 * fraction, 1, separator));
}

class SaveTubeDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(SaveTubeDialog)
public:
    SaveTubeDialog(QWidget* parent, Shell& shell, const TubeFit& fit, const TubeFitSource& source,
        const std::optional<TubeSpread>& spread)
        : QDialog(parent)
        , shell_(shell)
        , fit_(fit)
        , source_(source)
        , spread_(spread)
    {
        setObjectName(QStringLiteral("SaveTubeDialog"));
        const bool screen = fit.model != FitModel::Triode;
        auto* form = new QFormLayout;
        // The texts are set by retranslate().
        const auto field = [&](const char* name) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(name));
            auto* label = new QLabel(this);
            label->setBuddy(edit);
            form->addRow(label, edit);
            captions_.push_back(label);
            return edit;
        };
        name_ = field("tubeName");
        others_ = field("otherNames");
        if (screen) {
            kind_ = new QComboBox(this);
            kind_->setObjectName(QStringLiteral("tubeKind"));
            kind_->addItem(QString(), int(TubeKind::Pentode));
            kind_->addItem(QString(), int(TubeKind::BeamTetrode));
            kindLabel_ = new QLabel(this);
            form->addRow(kindLabel_, kind_);
        }
        paMax_ = field("paMax");
        uaMax_ = field("uaMax");
        if (screen)
            pg2Max_ = field("pg2Max");
        ikMax_ = field("ikMax");
        // A chart of anode curves gives no screen current; the data sheet's
        // ratio at its typical point brings it back.
        if (!fitKnowsScreenCurrent(source.input))
            screenRatio_ = field("screenRatio");

        about_ = new QLabel(this);
        about_->setWordWrap(true);
        buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        auto* buttons = buttons_;
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("saveTube"));
        connect(buttons, &QDialogButtonBox::accepted, this, &SaveTubeDialog::save);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(about_);
        layout->addLayout(form);
        layout->addWidget(buttons);
        retranslate();
    }

    const UserTube* saved() const { return saved_; }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QDialog::changeEvent(event);
    }

private:
    // Every text in the interface's language; what was typed stays.
    void retranslate()
    {
        setWindowTitle(tr("Сохранить в мои лампы"));
        const auto caption = [](QLabel* label, const QString& text) {
            label->setText(text);
            label->buddy()->setAccessibleName(text);
        };
        auto label = captions_.begin();
        caption(*label++, tr("&Название"));
        caption(*label++, tr("Другие &названия"));
        caption(*label++, QStringLiteral("Pa max (W)"));
        caption(*label++, QStringLiteral("Ua max (V)"));
        if (pg2Max_)
            caption(*label++, tr("Pэ max (W)"));
        caption(*label++, QStringLiteral("Ik max (mA)"));
        if (screenRatio_) {
            caption(*label++, tr("Iэ/Ia по справочнику"));
            screenRatio_->setPlaceholderText(tr("необязательно, в типовом режиме, например 0,15"));
        }
        name_->setPlaceholderText(tr("например EL34 моя"));
        others_->setPlaceholderText(tr("через запятую, например 6CA7, 6П27С"));
        ikMax_->setPlaceholderText(tr("необязательно"));
        if (kind_) {
            kind_->setItemText(0, tr("пентод"));
            kind_->setItemText(1, tr("лучевой тетрод"));
            kind_->setAccessibleName(tr("Вид лампы"));
            kindLabel_->setText(tr("Вид"));
        }
        const char separator = shell_.decimalSeparator();
        about_->setText(tr("Подогнано: %1, точек %2; медиана ошибки тока анода %3 %, 90 % %4 %.")
                            .arg(QString::fromStdString(source_.origin))
                            .arg(source_.input.points.size())
                            .arg(percent(fit_.report.ia.median, separator),
                                percent(fit_.report.ia.p90, separator))
            + (screenRatio_ ? QStringLiteral("\n")
                        + tr("Ток экранной сетки неизвестен: в точках нет Iэ. Без отношения "
                             "Iэ/Ia из справочника экранные величины лампы будут «нет данных», "
                             "а её триодное включение недоступно.")
                            : QString()));
        buttons_->button(QDialogButtonBox::Ok)->setText(tr("Сохранить"));
        buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    }

    FittedTubeDetails details(std::optional<double>& screenRatio) const
    {
        FittedTubeDetails d;
        d.names.push_back(checkedName(name_->text(), true).toStdString());
        for (const QString& other : others_->text().split(QLatin1Char(','))) {
            const QString n = checkedName(other, false);
            if (!n.isEmpty()
                && std::find(d.names.begin(), d.names.end(), n.toStdString()) == d.names.end())
                d.names.push_back(n.toStdString());
        }
        if (kind_)
            d.kind = TubeKind(kind_->currentData().toInt());
        d.limits.paMax = limitIn(paMax_, QStringLiteral("Pa max"), false);
        d.limits.uaMax = limitIn(uaMax_, QStringLiteral("Ua max"), false);
        if (pg2Max_)
            d.limits.pg2Max = limitIn(pg2Max_, tr("Pэ max"), false);
        d.limits.ikMax = limitIn(ikMax_, QStringLiteral("Ik max"), true);
        if (screenRatio_) {
            const double ratio = limitIn(screenRatio_, tr("Iэ/Ia"), true);
            if (ratio > 1)
                throw Refusal {tr("Iэ/Ia больше единицы: у лампы в типовом режиме ток экранной "
                                  "сетки меньше тока анода.")};
            if (ratio > 0)
                screenRatio = ratio;
        }
        const FitReport& r = fit_.report;
        // The notes go into the file in both languages, like the library's.
        const char* const fitNote = QT_TRANSLATE_NOOP("SaveTubeDialog",
            "своя подгонка: %1, точек %2; медиана ошибки тока анода %3 %, 90 % %4 %");
        const char* const limitsNote = QT_TRANSLATE_NOOP("SaveTubeDialog", "введены пользователем");
        const char* const pointNote = QT_TRANSLATE_NOOP("SaveTubeDialog", "измеренная точка: %1");
        const QString origin = QString::fromStdString(source_.origin);
        const auto fitText = [&](const QString& pattern) {
            return pattern.arg(origin)
                .arg(source_.input.points.size())
                .arg(percent(r.ia.median), percent(r.ia.p90))
                .toStdString();
        };
        d.modelSource = Note(fitText(russianText("SaveTubeDialog", fitNote)),
            fitText(englishText("SaveTubeDialog", fitNote)));
        d.limitsSource = Note(russianText("SaveTubeDialog", limitsNote).toStdString(),
            englishText("SaveTubeDialog", limitsNote).toStdString());
        d.spread = spread_;
        d.pointSource = Note(russianText("SaveTubeDialog", pointNote).arg(origin).toStdString(),
            englishText("SaveTubeDialog", pointNote).arg(origin).toStdString());
        return d;
    }

    void save()
    {
        try {
            std::optional<double> ratio;
            const FittedTubeDetails d = details(ratio);
            TubeFitSource source = source_;
            FitReport report = fit_.report;
            source.input.screenRatio = ratio;
            report.screenRatio = ratio;
            const TubeFile file {fittedTube(fit_, source.input, d), TubeFileFit {source, report}};
            saved_ = &UserTubes::instance().add(file);
            accept();
        } catch (const Refusal& r) {
            shell_.showMessage(this, r.message, Shell::MessageKind::Warning);
        } catch (const UserTubeError& e) {
            shell_.showMessage(this, QString::fromUtf8(e.what()));
        } catch (const TubeDataError& e) {
            shell_.showMessage(this, QString::fromUtf8(e.what()));
        }
    }

    Shell& shell_;
    const TubeFit& fit_;
    const TubeFitSource& source_;
    const std::optional<TubeSpread>& spread_;
    std::vector<QLabel*> captions_;
    QLabel* kindLabel_ = nullptr;
    QLabel* about_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* others_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLineEdit* paMax_ = nullptr;
    QLineEdit* uaMax_ = nullptr;
    QLineEdit* pg2Max_ = nullptr;
    QLineEdit* ikMax_ = nullptr;
    QLineEdit* screenRatio_ = nullptr;
    const UserTube* saved_ = nullptr;
};

} // namespace

bool saveFittedTube(QWidget* parent, Shell& shell, const TubeFit& fit, const TubeFitSource& source,
    const std::optional<TubeSpread>& spread)
{
    if (source.input.points.empty()
        || (fit.model == FitModel::Triode ? !fit.triode : !fit.pentode)) {
        shell.showMessage(parent,
            QCoreApplication::translate(
                "SaveTubeDialog", "Нет подогнанной модели: сохранять нечего."));
        return false;
    }
    SaveTubeDialog dialog(parent, shell, fit, source, spread);
    if (dialog.exec() != QDialog::Accepted || !dialog.saved())
        return false;
    const UserTube& saved = *dialog.saved();
    shell.tubeSession().announceUserTubes();
    QMessageBox box(QMessageBox::Question,
        QCoreApplication::translate("SaveTubeDialog", "Однотакт"),
        QCoreApplication::translate(
            "SaveTubeDialog", "Лампа «%1» сохранена в ваши лампы. Выбрать её в окне «Лампа»?")
            .arg(QString::fromStdString(saved.tube.names.front())),
        QMessageBox::Yes | QMessageBox::No, parent && parent->isVisible() ? parent : nullptr);
    box.setObjectName(QStringLiteral("ChooseSavedTube"));
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("SaveTubeDialog", "Выбрать"));
    box.button(QMessageBox::No)
        ->setText(QCoreApplication::translate("SaveTubeDialog", "Не сейчас"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes)
        shell.tubeSession().requestTube(&saved.tube);
    return true;
}

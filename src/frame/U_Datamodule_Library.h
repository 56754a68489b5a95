#pragma once

#include <QCoreApplication>
#include <QObject>
#include <memory>

#include "InstallationSettings.h"
#include "db/Database.h"
#include "ui/GridLocalizer.h"

namespace ui {
class LanguageDispatcher;
}

// The library's shared data module: the one connection component that every
// query of the library reaches through the alias "Data_Base", the language
// dispatcher and the grid toolkit's localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    // Creates the components and runs DataModuleCreate; Database1 is not
    // connected. `hostFolder` is the host program's folder (its executable's).
    explicit TDataModule_Library(InstallationSettings settings = InstallationSettings::load(),
                                 QString hostFolder = QCoreApplication::applicationDirPath());
    ~TDataModule_Library() override;

    db::Database Database1;
    ui::LanguageDispatcher* siLangDispatcher_Main;
    ui::GridLocalizer cxLocalizer;
    // The grid styles and picture lists the module carries; no window uses them.
    QObject* Main_StyleRepository;
    QObject* imageListVeiculos;
    QObject* ImageListCheckListVeiculos;
    QObject* ImageListPneus;

    // Loads the grid toolkit's translation file from the host program's folder.
    void DataModuleCreate(QObject* sender);
    // After Database1 logged in by itself: the application role, the
    // language settings and the session's company.
    void Database1AfterConnect(db::Database& sender);
    // Makes `codigo_empresa` the current company of the session behind "Data_Base".
    void SetEmpresa(double codigo_empresa);

private:
    QString rolePassword_;
    QString hostFolder_;
};

// The design-time parameter list of Database1, with the installation's values.
QString designTimeParameters(const InstallationSettings& settings);

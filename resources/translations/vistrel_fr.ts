<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Quitter Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>Tableau de dessin</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>À propos de Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Masquer la barre d’outils</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>Voulez-vous arrêter l’enregistrement ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

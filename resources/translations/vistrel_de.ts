<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Vistrel beenden</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>Der Speicherordner „%1“ kann nicht verwendet werden; gespeichert wird in %2.</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>Die Kameradatei kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file name in a folder</comment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>Zeichenbrett</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Über Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Werkzeugleiste ausblenden</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>Selbstauslöser: aufgenommene Bilder / Bilder der Serie</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>Möchten Sie die Aufnahme beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>Ein Bild aufnehmen alle</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Sekunden:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>Aufnahmen:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Gesamtdauer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>Aufgenommene Bilder</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>Selbstauslöser stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d Stunden %d Minuten %d Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>Tafelgröße</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Weiße Tafel</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>Schwarze Tafel</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>Strichfarbe</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>Bilddatei importieren</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>Bilddatei exportieren</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>Audioformat:</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>Videoqualität:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Netzfrequenz:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Vorschau starten</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>Speicherort auswählen</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>Hoch (bis 1920 breit)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>Mittel (bis 1280 breit)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>Niedrig (bis 640 breit)</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureBottomToolbar</name>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Bildschirm füllen</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Bildanpassung</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>WA-Temperatur</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>Vorschau starten</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>Die Kamera wurde angehalten.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>WA-Temperatur</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>WA-Modus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>Sie haben keine Berechtigung, in diesem Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>Der Film kann nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OVNAboutPanel</name>
    <message>
        <source>Application Icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Über Vistrel</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>Farbe eingeschalteter Tasten:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>Farbe eingeschalteter Tasten</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>Farbe gedrückter Tasten:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>Farbe gedrückter Tasten</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>Rahmenfarbe unter dem Mauszeiger:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>Rahmenfarbe unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>Symbolleistenfarbe:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>Symbolleistenfarbe</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>Deckkraft der Symbolleisten:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>Deckkraft der Symbolleisten</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNColorSetting</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageExportController</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>Breite und Höhe tauschen</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>Papiervorschau</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>Ein Export läuft noch</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>Warten Sie, bis er abgeschlossen ist, und exportieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>Es gibt keine Seite zum Exportieren.</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>Nehmen Sie zuerst ein Foto auf oder öffnen Sie ein Bild.</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>Es wurde keine Datei geschrieben: Das Format ist unbekannt.</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>Wählen Sie PDF, TIFF, JPEG oder PNG und exportieren Sie erneut.</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>Es wurde keine Datei geschrieben: Das Papierformat ist zu klein.</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>Geben Sie eine Breite und eine Höhe größer als null ein und exportieren Sie erneut.</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>Seite wird exportiert…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>Seite exportiert</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>Die Seite konnte nicht als %1 kodiert werden.</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>Wählen Sie ein kleineres Papierformat oder ein anderes Format und exportieren Sie erneut.</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>Die Seite konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1. Wählen Sie einen anderen Ordner oder geben Sie Speicherplatz frei und exportieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>Durchsuchbar (Text erkennen)</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>Durchsuchbar</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>Hauptsprache</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>Zweitsprache</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>Es wurde keine Datei geschrieben: Die Sprachdaten für die Texterkennung konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>Wählen Sie eine andere Sprache oder exportieren Sie ohne Texterkennung.</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>Text wird erkannt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>Durchsuchbares PDF</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>Das Dokument exportieren</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>Dokument wird exportiert…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>Dokument exportiert</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>Seite %1 von %2 wird erkannt…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>Erste Sprache:</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Erste Sprache</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>Zweite Sprache:</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>Zweite Sprache</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>Fortschritt der Erkennung</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>Erkannter Text</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>Stand der Erkennung</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>Text sichern …</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text sichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- Texterkennung läuft, bitte warten !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>Die Sprachdaten für %1 konnten nicht geladen werden. Installieren Sie Vistrel neu oder wählen Sie eine andere Sprache.</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>Erkennung abgebrochen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Text sichern</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>Erkannten Text sichern</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>Der Text konnte nicht als „%1“ gesichert werden.</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Lebendig</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>Graues Dokument</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>Invertiertes Dokument</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>Schärferadius</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>Schärfestärke</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Farben umkehren</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>Seitenecken</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Ecke oben links</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Ecke oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Ecke unten links</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Ecke unten rechts</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A corner&apos;s position in picture pixels: x, then y counted from the bottom.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>MovieRecorder</name>
    <message>
        <source>Recording stopped: the disk is full; the first %1 s were saved</source>
        <translation>Aufnahme beendet: Der Datenträger ist voll; die ersten %1 s wurden gespeichert</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>Die Aufnahme kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>Der Eingang des Filmschreibers kann nicht eingerichtet werden.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Mediendatei öffnen</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>Das Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>Kein Bild in diesem Film</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Vorherige Datei</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Nächste Datei</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Medieninformation</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Aktuelle Zeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerToolbars</name>
    <message>
        <source>Take Photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>Begradigen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Seite exportieren</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>Zurück zur Kamera</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>Ecken zurücksetzen</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>Seitenränder finden</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>Bilddatei importieren</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>Das Bild „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>Seitenränder gefunden</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>Passen Sie die Ecken bei Bedarf an und begradigen Sie dann.</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>„Ecken zurücksetzen“ legt die Ecken darauf.</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>Keine Seitenränder gefunden</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>Die Ecken liegen ein Achtel innerhalb der Ränder.</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>Seite hinzugefügt</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>Seiten im Dokument: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>Die Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>Das Bild hat %1 × %2 Pixel; höchstens %3 Megapixel können geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>Die Datei ist kein lesbares PNG-, JPEG- oder TIFF-Bild.</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>Es ist nicht genug Speicherplatz frei, um die Datei weiter zu schreiben.</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>Schaffen Sie Platz, indem Sie vorhandene Videos oder Fotos löschen.</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>Aktion kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei, um fortzufahren.</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Die Datei ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Wählen Sie einen anderen Namen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>Kodierung nicht möglich</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>Der für dieses Medium nötige Encoder ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>Versuchen Sie, mit anderen Einstellungen zu speichern.</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>Das Gerät wurde getrennt</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>Schließen Sie es wieder an und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1-Bit Gleitkomma</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1-Bit Ganzzahl</translation>
    </message>
    <message>
        <source>%1 (Big Endian)</source>
        <translation>%1 (Big-Endian)</translation>
    </message>
    <message>
        <source>%1 (Little Endian)</source>
        <translation>%1 (Little-Endian)</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message numerus="yes">
        <source>%n Channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>Demo-Kamera</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>In der Wiedergabe zeigen</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>Dokumentseiten</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>Ziehen Sie eine Seite, um das Dokument neu zu ordnen</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>Dokument exportieren</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>Die Seitenliste ist beschädigt</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>Die Seitenliste ist von unbekannter Art</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>Die Seitenliste nennt „%1“</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>Seite %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>Es gibt keine Seite</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>Der unfertige Scan konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1. Seine Dateien bleiben in „%2“; die nächste Seite beginnt ein neues Dokument.</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>Den unfertigen Scan wiederherstellen?</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>Beim letzten Beenden von Vistrel blieb ein gescanntes Dokument unfertig (Seiten: %1). Stellen Sie es wieder her, um daran weiterzuarbeiten, oder verwerfen Sie seine Seiten.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>Die Seite konnte dem Dokument nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1. Die Seite bleibt auf dem Bildschirm: Geben Sie Speicherplatz frei und fügen Sie sie erneut hinzu.</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>Das Dokument konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1. Seine Dateien werden in „%2“ aufbewahrt; die nächste Seite beginnt ein neues Dokument.</translation>
    </message>
</context>
</TS>

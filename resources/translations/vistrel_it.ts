<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Esci da Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Informazioni su Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Nascondi barra degli strumenti</translation>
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
        <translation>Vuoi interrompere la registrazione?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Autoscatto</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>Scatta una foto ogni</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Ore:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuti:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Secondi:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>Scatti:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Scatti</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Tempo totale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>Scatti eseguiti</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>Fermare l'autoscatto?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d ore %d minuti %d secondi</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>Dimensioni della lavagna</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Lavagna bianca</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>Lavagna nera</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
</context>
</TS>

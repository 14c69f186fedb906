<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Esci da Vistrel</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>La cartella di salvataggio «%1» non è utilizzabile; si salva in %2.</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>Il file della fotocamera non è utilizzabile: %1.</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Impostazioni dispositivo</translation>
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
    <message>
        <source>Self Timer</source>
        <translation>Autoscatto</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>Autoscatto: scatti eseguiti / scatti della serie</translation>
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
        <translation>Fermare l&apos;autoscatto?</translation>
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
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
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
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>Colore del tratto</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Spessore del tratto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>Area di disegno</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>Importa file immagine</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>Esporta file immagine</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Fotocamera:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfono:</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>Formato audio:</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>Qualità video:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Frequenza di rete:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Percorso di salvataggio:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Avvia anteprima</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>La nuova lingua si applica al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>Scegli il percorso di salvataggio</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>Alta (fino a 1920 di larghezza)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>Media (fino a 1280 di larghezza)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>Bassa (fino a 640 di larghezza)</translation>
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
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Tempo di registrazione</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Autoscatto</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Riempi schermo</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Regolazione immagine</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Regolazione immagine</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. bilanciamento bianco</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>Avvia anteprima</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Ripresa</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>La fotocamera si è fermata.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. bilanciamento bianco</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>Modalità bilanciamento bianco</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>Non hai il permesso di scrivere in questa cartella.</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>Il filmato non può essere salvato in «%1».</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Scegli un’altra cartella…</translation>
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
        <translation>Icona dell’applicazione</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Informazioni su Vistrel</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>Colore dei pulsanti attivi:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>Colore dei pulsanti attivi</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>Colore dei pulsanti premuti:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>Colore dei pulsanti premuti</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>Colore del bordo al passaggio del mouse:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>Colore del bordo al passaggio del mouse</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>Colore delle barre degli strumenti:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>Colore delle barre degli strumenti</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>Opacità delle barre degli strumenti:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>Opacità delle barre degli strumenti</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNColorSetting</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageExportController</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>Scambia larghezza e altezza</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>Anteprima della carta</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>Esporta l&apos;immagine</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>È ancora in corso un&apos;esportazione</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>Attendi che sia terminata, poi esporta di nuovo.</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>Non c&apos;è nessuna pagina da esportare.</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>Prima scatta una foto o apri un&apos;immagine.</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>Nessun file è stato scritto: il formato è sconosciuto.</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>Scegli PDF, TIFF, JPEG o PNG ed esporta di nuovo.</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>Nessun file è stato scritto: il formato della carta è troppo piccolo.</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>Inserisci una larghezza e un&apos;altezza maggiori di zero ed esporta di nuovo.</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>Esportazione della pagina…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>Pagina esportata</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>Impossibile codificare la pagina come %1.</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>Scegli un formato della carta più piccolo o un altro formato ed esporta di nuovo.</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>Impossibile salvare la pagina come «%1».</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1. Scegli un&apos;altra cartella o libera spazio, poi esporta di nuovo.</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>Ricercabile (riconosci il testo)</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>Ricercabile</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>Lingua principale</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>Lingua secondaria</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>Nessun file scritto: non è stato possibile caricare i dati della lingua per il riconoscimento del testo.</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>Scegli un’altra lingua o esporta senza riconoscere il testo.</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Esportazione annullata</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>Riconoscimento del testo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>PDF ricercabile</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>Esporta il documento</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>Esportazione del documento…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>Documento esportato</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>Riconoscimento della pagina %1 di %2…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>Riconosci testo</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>Lingua principale:</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Lingua principale</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>Lingua secondaria:</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>Lingua secondaria</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Riconosci</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>Avanzamento del riconoscimento</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>Testo riconosciuto</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>Stato del riconoscimento</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>Salva testo…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva testo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- Riconoscimento in corso, attendere !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>Impossibile caricare i dati della lingua %1. Reinstallare Vistrel o scegliere un’altra lingua.</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>Riconoscimento annullato.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Riconosci</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva testo</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>Salva il testo riconosciuto</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>Impossibile salvare il testo come «%1».</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>Migliora</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>Documento in grigio</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>Documento invertito</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>Raggio di nitidezza</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>Intensità di nitidezza</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Inverti colori</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>Angoli della pagina</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Angolo in alto a destra</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Angolo in basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Angolo in basso a destra</translation>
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
        <translation>Registrazione interrotta: il disco è pieno; sono stati salvati i primi %1 s</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>Impossibile avviare la registrazione</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>Impossibile preparare l’ingresso del registratore di filmati.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Apri file multimediale</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>Impossibile leggere l’immagine</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>Impossibile aprire il file «%1».</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>Nessuna immagine in questo filmato</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>File precedente</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>File successivo</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informazioni sul file multimediale</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Tempo attuale</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerToolbars</name>
    <message>
        <source>Take Photo</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>Raddrizza</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Migliora</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Riconosci testo</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Esporta pagina</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>Torna alla fotocamera</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>Ripristina angoli</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>Trova i bordi della pagina</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>Importa file immagine</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire l’immagine «%1».</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>Bordi della pagina trovati</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>Regola gli angoli se necessario, poi raddrizza.</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>«Ripristina angoli» vi posiziona gli angoli.</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>Nessun bordo della pagina trovato</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>Gli angoli sono posti a un ottavo dai bordi.</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>Pagina aggiunta</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>Pagine nel documento: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>Il file non esiste più.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>L’immagine è di %1 × %2 pixel; si possono aprire al massimo %3 megapixel.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>Il file non è un’immagine PNG, JPEG o TIFF leggibile.</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>Non c’è spazio sufficiente per continuare a scrivere il file.</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>Libera spazio eliminando video o foto esistenti.</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>Impossibile completare l’azione</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>Memoria insufficiente per continuare.</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>Chiudi altre applicazioni e riprova.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Il file esiste già.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Scegli un altro nome e riprova.</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>Impossibile codificare</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>Il codificatore necessario per questo contenuto non è disponibile.</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>Prova a salvare con altre impostazioni.</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>Impossibile completare l’operazione</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Riprova.</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>Il dispositivo è stato scollegato</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>Ricollegalo e riprova.</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1 bit in virgola mobile</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1 bit intero</translation>
    </message>
    <message>
        <source>%1 (Big Endian)</source>
        <translation>%1 (big-endian)</translation>
    </message>
    <message>
        <source>%1 (Little Endian)</source>
        <translation>%1 (little-endian)</translation>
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
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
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
        <translation>Fotocamera demo</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>Mostra in Riproduzione</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>Pagine del documento</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>Trascina una pagina per riordinare il documento</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>Esporta documento</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>L’elenco delle pagine è danneggiato</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>L’elenco delle pagine è di un tipo sconosciuto</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>L’elenco delle pagine nomina «%1»</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>Impossibile leggere la pagina %1</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>Non c’è nessuna pagina</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>Impossibile creare la cartella «%1»</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>Non è stato possibile ripristinare la scansione incompiuta.</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1. I suoi file restano in «%2»; la prossima pagina inizia un nuovo documento.</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>Ripristinare la scansione incompiuta?</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>Alla sua ultima chiusura Vistrel ha lasciato incompiuto un documento scansionato (pagine: %1). Ripristinalo per continuarlo oppure scarta le sue pagine.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>Non è stato possibile aggiungere la pagina al documento.</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1. La pagina resta sullo schermo: libera dello spazio, poi aggiungila di nuovo.</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>Non è stato possibile modificare il documento.</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1. Libera dello spazio, poi riprova.</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1. I suoi file sono conservati in «%2»; la prossima pagina inizia un nuovo documento.</translation>
    </message>
</context>
</TS>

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
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>Prendre une photo toutes les</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Heures :</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes :</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Secondes :</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>Prises :</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Prises</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>Photos prises</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>Arrêter le retardateur ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d heures %d minutes %d secondes</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>Taille du tableau</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>Tableau noir</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossible d’enregistrer %1</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>Zone de dessin</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>Importer un fichier image</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>Exporter un fichier image</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Réglages de l’appareil</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d’images :</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Micro :</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>Format audio :</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>Qualité vidéo :</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Fréquence secteur :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Emplacement d’enregistrement :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l’aperçu</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>Choisir l’emplacement d’enregistrement</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>Haute (jusqu’à 1920 de large)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>Moyenne (jusqu’à 1280 de large)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>Basse (jusqu’à 640 de large)</translation>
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
        <translation>Réglages de l’appareil</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Durée d’enregistrement</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Remplir l’écran</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Réglage de l’image</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Réglage de l’image</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. balance des blancs</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l’aperçu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>La caméra s’est arrêtée.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. balance des blancs</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>Mode balance des blancs</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>Vous n’avez pas l’autorisation d’écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>Le film ne peut pas être enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Salir de Vistrel</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>No se puede usar la carpeta de guardado «%1»; se guardará en %2.</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>No se puede usar el archivo de cámara: %1.</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file name in a folder</comment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>Pizarra de dibujo</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Acerca de Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Ocultar barra de herramientas</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>Temporizador: fotos tomadas / fotos de la serie</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>¿Desea detener la grabación?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>Tomar una foto cada</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Horas:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Segundos:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>Fotos tomadas</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>¿Detener el temporizador?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d horas %d minutos %d segundos</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>Tamaño de la pizarra</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Pizarra blanca</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>Pizarra negra</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>Color del trazo</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>Importar archivo de imagen</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>Exportar archivo de imagen</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Velocidad de fotogramas:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Micrófono:</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>Formato de audio:</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>Calidad de vídeo:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Frecuencia de red:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Ubicación de guardado:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Iniciar vista previa</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>El nuevo idioma se aplicará en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>Elegir ubicación de guardado</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>Alta (hasta 1920 de ancho)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>Media (hasta 1280 de ancho)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>Baja (hasta 640 de ancho)</translation>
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
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Tiempo de grabación</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear vertical</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Llenar pantalla</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Ajuste de imagen</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. balance de blancos</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>Iniciar vista previa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>La cámara se ha detenido.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. balance de blancos</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>Modo balance de blancos</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear vertical</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>No tiene permiso para escribir en esta carpeta.</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>La película no se puede guardar en «%1».</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OVNAboutPanel</name>
    <message>
        <source>Application Icon</source>
        <translation>Icono de la aplicación</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Acerca de Vistrel</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>Color de botón activado:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>Color de botón activado</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>Color de botón pulsado:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>Color de botón pulsado</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>Color del borde al pasar el ratón:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>Color del borde al pasar el ratón</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>Color de las barras de herramientas:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>Color de las barras de herramientas</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>Opacidad de las barras de herramientas:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>Opacidad de las barras de herramientas</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>Intercambiar ancho y alto</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>Vista previa del papel</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>Exportar la imagen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>Todavía hay una exportación en curso</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>Espere a que termine y vuelva a exportar.</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>No hay ninguna página para exportar.</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>Primero tome una foto o abra una imagen.</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>No se ha escrito ningún archivo: el formato es desconocido.</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>Elija PDF, TIFF, JPEG o PNG y vuelva a exportar.</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>No se ha escrito ningún archivo: el tamaño del papel es demasiado pequeño.</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>Escriba un ancho y un alto mayores que cero y vuelva a exportar.</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>Exportando la página…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>Página exportada</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>No se pudo codificar la página como %1.</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>Elija un tamaño de papel más pequeño u otro formato y vuelva a exportar.</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>No se pudo guardar la página como «%1».</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1. Elija otra carpeta o libere espacio y vuelva a exportar.</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>Con búsqueda (reconocer texto)</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>Con búsqueda</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>Idioma principal</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>Idioma secundario</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>No se ha escrito ningún archivo: no se pudieron cargar los datos de idioma para el reconocimiento de texto.</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>Elija otro idioma o exporte sin reconocer el texto.</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Exportación cancelada</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>Reconociendo el texto…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>PDF con búsqueda</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>Exportar el documento</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>Exportando el documento…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>Documento exportado</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>Reconociendo la página %1 de %2…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>Idioma principal:</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Idioma principal</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>Idioma secundario:</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>Idioma secundario</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconocer</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>Progreso del reconocimiento</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>Texto reconocido</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>Estado del reconocimiento</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>Guardar texto…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- Reconociendo texto, espere, por favor !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>No se pudieron cargar los datos del idioma %1. Vuelva a instalar Vistrel o elija otro idioma.</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>Reconocimiento cancelado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconocer</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>Guardar el texto reconocido</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>No se pudo guardar el texto como «%1».</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Vívido</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>Documento en gris</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>Documento invertido</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>Radio de nitidez</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>Intensidad de nitidez</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Invertir colores</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>Esquinas de la página</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Esquina superior derecha</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Esquina inferior derecha</translation>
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
        <translation>Grabación detenida: el disco está lleno; se guardaron los primeros %1 s</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>No se puede iniciar la grabación</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>No se puede preparar la entrada del escritor de películas.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Abrir archivo multimedia</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>No se puede leer la imagen</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>No se pudo abrir el archivo «%1».</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>Esta película no tiene imagen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Archivo anterior</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Archivo siguiente</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Información del medio</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Tiempo actual</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerToolbars</name>
    <message>
        <source>Take Photo</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>Enderezar</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Exportar página</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>Volver a la cámara</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>Restablecer esquinas</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>Buscar bordes de página</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>Importar archivo de imagen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir la imagen «%1».</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>Bordes de página encontrados</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>Ajuste las esquinas si es necesario y luego enderece.</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>«Restablecer esquinas» coloca las esquinas sobre ellos.</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>No se encontraron bordes de página</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>Las esquinas se colocan a un octavo de los bordes.</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>Página añadida</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>Páginas en el documento: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>La imagen tiene %1 × %2 píxeles; se pueden abrir como máximo %3 megapíxeles.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>El archivo no es una imagen PNG, JPEG o TIFF legible.</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>No hay espacio suficiente para seguir escribiendo el archivo.</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>Libere espacio eliminando vídeos o fotos existentes.</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>No se puede completar la acción</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>No hay memoria suficiente para continuar.</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>Cierre otras aplicaciones e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Elija otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>No se puede codificar</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>El codificador necesario para este medio no está disponible.</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>Intente guardar con otros ajustes.</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>No se pudo completar la operación</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>El dispositivo se ha desconectado</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1 bits de coma flotante</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1 bits entero</translation>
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
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>Cámara de demostración</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>Mostrar en Reproducción</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>Páginas del documento</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>Arrastre una página para reordenar el documento</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>Exportar documento</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>La lista de páginas está dañada</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>La lista de páginas es de un tipo desconocido</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>La lista de páginas nombra «%1»</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>No se puede leer la página %1</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>No hay ninguna página</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>No se puede crear la carpeta «%1»</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>No se pudo restaurar el escaneo sin terminar.</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1. Sus archivos quedan en «%2»; la próxima página empieza un documento nuevo.</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>¿Restaurar el escaneo sin terminar?</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>Cuando Vistrel se cerró por última vez quedó sin terminar un documento escaneado (páginas: %1). Restáurelo para continuar con él o descarte sus páginas.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>No se pudo añadir la página al documento.</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1. La página sigue en pantalla: libere espacio y vuelva a añadirla.</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>No se pudo modificar el documento.</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1. Sus archivos se conservan en «%2»; la próxima página empieza un documento nuevo.</translation>
    </message>
</context>
</TS>

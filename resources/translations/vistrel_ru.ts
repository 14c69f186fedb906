<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Выйти из Vistrel</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Не удалось сохранить %1</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>Папку для сохранения «%1» использовать нельзя; файлы сохраняются в %2.</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>Файл камеры использовать нельзя: %1.</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file name in a folder</comment>
        <translation>%1 в %2</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>Доска для рисования</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>О программе Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Автоспуск</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>Автоспуск: снято снимков / всего в серии</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>Остановить запись?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>Автоспуск</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>Снимать каждые</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Часы:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Минуты:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Секунды:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>Снимки:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>Сделано снимков</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>Остановить автоспуск?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d ч %d мин %d с</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>Размер доски</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Белая доска</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>Чёрная доска</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>Холст</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>Импортировать файл изображения</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>Экспортировать файл изображения</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Микрофон:</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>Формат звука:</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>Качество видео:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Частота сети:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Место сохранения:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>Новый язык будет применён при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>Выберите место сохранения</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>Высокое (до 1920 по ширине)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>Среднее (до 1280 по ширине)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>Низкое (до 640 по ширине)</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Гц</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureBottomToolbar</name>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Заполнить экран</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Настройка изображения</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Цвет. температура ББ</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автоматический баланс белого</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжение</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>Камера остановилась.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Цвет. температура ББ</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>Режим ББ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>У вас нет прав на запись в эту папку.</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>Не удаётся сохранить видео в «%1».</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Выбрать другую папку…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>OVNAboutPanel</name>
    <message>
        <source>Application Icon</source>
        <translation>Значок приложения</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>О программе Vistrel</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>Цвет включённых кнопок:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>Цвет включённых кнопок</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>Цвет нажатых кнопок:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>Цвет нажатых кнопок</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>Цвет рамки при наведении:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>Цвет рамки при наведении</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>Цвет панелей инструментов:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>Цвет панелей инструментов</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>Непрозрачность панелей инструментов:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>Непрозрачность панелей инструментов</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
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
        <translation>Формат</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Сантиметры</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>Поменять ширину и высоту</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>Предпросмотр бумаги</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>Экспорт ещё выполняется</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>Дождитесь его завершения и повторите экспорт.</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>Нет страницы для экспорта.</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>Сначала сделайте снимок или откройте изображение.</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>Файл не записан: формат неизвестен.</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>Выберите PDF, TIFF, JPEG или PNG и повторите экспорт.</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>Файл не записан: размер бумаги слишком мал.</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>Введите ширину и высоту больше нуля и повторите экспорт.</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>Экспорт страницы…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>Страница экспортирована</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>Не удалось закодировать страницу в формате %1.</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>Выберите меньший размер бумаги или другой формат и повторите экспорт.</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>Не удалось сохранить страницу как «%1».</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1. Выберите другую папку или освободите место и повторите экспорт.</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>С поиском (распознать текст)</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>С поиском</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>Основной язык</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>Второй язык</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>Файл не записан: не удалось загрузить языковые данные для распознавания текста.</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>Выберите другой язык или экспортируйте без распознавания текста.</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Экспорт отменён</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>Распознавание текста…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>PDF с поиском</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>Экспорт документа</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>Экспорт документа…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>Документ экспортирован</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>Распознавание страницы %1 из %2…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>Распознать текст</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>Основной язык:</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Основной язык</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>Дополнительный язык:</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>Дополнительный язык</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>Ход распознавания</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>Распознанный текст</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>Состояние распознавания</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>Сохранить текст…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Сохранить текст</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- Идёт распознавание, подождите !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>Не удалось загрузить языковые данные для: %1. Переустановите Vistrel или выберите другой язык.</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>Распознавание отменено.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Сохранить текст</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>Сохранить распознанный текст</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>Не удалось сохранить текст как «%1».</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>Улучшить</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Набор настроек</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Яркие цвета</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>Серый документ</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>Инвертированный документ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои настройки</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>Радиус резкости</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>Сила резкости</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Инвертировать цвета</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>Углы страницы</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Левый верхний угол</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Правый верхний угол</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Левый нижний угол</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Правый нижний угол</translation>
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
        <translation>Запись остановлена: диск заполнен; первые %1 с сохранены</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>Не удаётся начать запись</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>Не удаётся подготовить вход записи фильма.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Открыть медиафайл</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>Не удаётся прочитать изображение</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>Не удалось открыть файл «%1».</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>В этом фильме нет изображения</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Предыдущий файл</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Следующий файл</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Сведения о файле</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Текущее время</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerToolbars</name>
    <message>
        <source>Take Photo</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>Выпрямить</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Улучшить</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Распознать текст</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Экспортировать страницу</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>Назад к камере</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>Сбросить углы</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>Искать края страницы</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>Импорт файла изображения</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>Не удалось открыть изображение «%1».</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>Края страницы найдены</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>При необходимости поправьте углы, затем выпрямите.</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>«Сбросить углы» поставит углы на них.</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>Края страницы не найдены</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>Углы установлены на одну восьмую внутрь от краёв.</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>Страница добавлена</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>Страниц в документе: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>Файл больше не существует.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>Изображение имеет размер %1 × %2 пикселей; можно открыть не более %3 мегапикселей.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>Файл не является читаемым изображением PNG, JPEG или TIFF.</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>Недостаточно свободного места, чтобы продолжить запись файла.</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>Освободите место, удалив имеющиеся видео или фотографии.</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>Не удаётся выполнить действие</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>Недостаточно памяти, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>Закройте другие программы и повторите попытку.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Файл уже существует.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Выберите другое имя и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>Не удаётся закодировать</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>Кодировщик, нужный для этого носителя, недоступен.</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>Попробуйте сохранить с другими настройками.</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>Не удалось завершить операцию</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>Подключите его снова и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1 бит, с плавающей точкой</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1 бит, целое</translation>
    </message>
    <message>
        <source>%1 (Big Endian)</source>
        <translation>%1 (прямой порядок байтов)</translation>
    </message>
    <message>
        <source>%1 (Little Endian)</source>
        <translation>%1 (обратный порядок байтов)</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message numerus="yes">
        <source>%n Channels</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>Демо-камера</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>Открыть в просмотре</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>Страницы документа</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>Перетащите страницу, чтобы изменить порядок документа</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>Экспортировать документ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>Список страниц повреждён</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>Список страниц неизвестного вида</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>В списке страниц указан «%1»</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>Не удаётся прочитать страницу %1</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>Страницы нет</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>Не удаётся создать папку «%1»</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>Не удалось восстановить незавершённое сканирование.</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1. Его файлы остаются в «%2»; следующая страница начнёт новый документ.</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>Восстановить незавершённое сканирование?</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>При последнем завершении Vistrel остался незавершённый отсканированный документ (страниц: %1). Восстановите его, чтобы продолжить, или удалите его страницы.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>Не удалось добавить страницу в документ.</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1. Страница остаётся на экране: освободите место и добавьте её снова.</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>Не удалось изменить документ.</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1. Его файлы сохранены в «%2»; следующая страница начнёт новый документ.</translation>
    </message>
</context>
</TS>

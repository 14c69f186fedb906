<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Vistrel を終了</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 を保存できませんでした</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>保存先フォルダ「%1」は使用できません。%2 に保存します。</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>カメラファイルを使用できません: %1。</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file name in a folder</comment>
        <translation>%2 の %1</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>ドローイングボード</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナ</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Vistrel について</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>ツールバーを隠す</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>セルフタイマー</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>セルフタイマー：撮影済み / 撮影予定枚数</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>録画を停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>セルフタイマー</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>撮影間隔</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>秒:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>枚数:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>枚数</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>撮影済み</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>セルフタイマーを停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d時間%d分%d秒</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>ボードのサイズ</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>黒板</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>鉛筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>画像ファイルを読み込む</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>画像ファイルを書き出す</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>カメラ:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>フォーマット:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>マイク:</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>オーディオフォーマット:</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>動画の画質:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>電源周波数:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>プレビュー開始</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>新しい言語は次回の起動時に適用されます。</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>システムの設定</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>高 (幅 1920 まで)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>中 (幅 1280 まで)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>低 (幅 640 まで)</translation>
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
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>録画時間</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>フリーズ</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>セルフタイマー</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>画面いっぱいに表示</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>画質調整</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>画質調整</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>WB 色温度</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>利用できません</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>プレビュー開始</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>フリーズ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録画停止</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録画開始</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>カメラが停止しました。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>WB 色温度</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>WB モード</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダが存在しません。</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>このフォルダに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>ムービーを「%1」に保存できません。</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>別のフォルダを選択…</translation>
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
        <translation>アプリケーションのアイコン</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Vistrel について</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>オンのボタンの色:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>オンのボタンの色</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>押したボタンの色:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>押したボタンの色</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>マウスを重ねたときの枠の色:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>マウスを重ねたときの枠の色</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>ツールバーの色:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>ツールバーの色</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>ツールバーの不透明度:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>ツールバーの不透明度</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>デフォルトに戻す</translation>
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
        <translation>形式</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>幅と高さを入れ替え</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>用紙のプレビュー</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>画像を書き出す</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>書き出しがまだ実行中です</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>完了するまで待ってから、もう一度書き出してください。</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>書き出すページがありません。</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>先に写真を撮るか画像を開いてください。</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>ファイルは書き込まれませんでした: 形式が不明です。</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>PDF、TIFF、JPEG、PNG のいずれかを選んで、もう一度書き出してください。</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>ファイルは書き込まれませんでした: 用紙サイズが小さすぎます。</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>0 より大きい幅と高さを入力して、もう一度書き出してください。</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>ページを書き出しています…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>ページを書き出しました</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>ページを %1 としてエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>より小さい用紙サイズか別の形式を選んで、もう一度書き出してください。</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>ページを「%1」として保存できませんでした。</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1。別のフォルダを選ぶか空き容量を増やしてから、もう一度書き出してください。</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>検索可能（テキストを認識）</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>検索可能</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>第1言語</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>第2言語</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>ファイルは書き込まれませんでした：文字認識の言語データを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>別の言語を選ぶか、文字認識なしで書き出してください。</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>書き出しを中止しました</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>テキストを認識しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>検索可能なPDF</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>文書を書き出す</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>文書を書き出しています…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>文書を書き出しました</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>%2 ページ中 %1 ページ目を認識しています…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>テキスト認識</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>第 1 言語:</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>第 1 言語</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>第 2 言語:</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>第 2 言語</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>認識</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>認識の進行状況</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>認識されたテキスト</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>認識の状態</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>テキストを保存…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>テキストを保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- 文字認識中です。しばらくお待ちください !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>%1 の言語データを読み込めませんでした。Vistrel を再インストールするか、別の言語を選んでください。</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>認識を中止しました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>認識</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>テキストを保存</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>認識したテキストを保存</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>テキストを「%1」として保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>鮮やか</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>グレーの文書</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>反転した文書</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>シャープの半径</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>シャープの強さ</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>色を反転</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>ページの角</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>左上の角</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>右上の角</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>左下の角</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>右下の角</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A corner&apos;s position in picture pixels: x, then y counted from the bottom.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>MovieRecorder</name>
    <message>
        <source>Recording stopped: the disk is full; the first %1 s were saved</source>
        <translation>録画を停止しました: ディスクがいっぱいです。最初の %1 秒は保存されました</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>録画を開始できません</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>ムービー書き込みの入力を準備できません。</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>メディアファイルを開く</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>画像を読み込めません</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>ファイル「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>このムービーには映像がありません</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>前のファイル</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>次のファイル</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>メディア情報</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>現在の時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerToolbars</name>
    <message>
        <source>Take Photo</source>
        <translation>写真を撮る</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>補正する</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>補整</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>テキスト認識</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>ページを書き出す</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>カメラに戻る</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>角をリセット</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>ページの端を検出</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>画像ファイルを読み込む</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>画像「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>ページの端が見つかりました</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>必要なら角を調整してから、補正してください。</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>「角をリセット」で角をそこに合わせます。</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>ページの端が見つかりません</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>角は端から8分の1内側に置かれています。</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>ページを追加しました</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>文書のページ数: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>ファイルがもうありません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>画像は %1 × %2 ピクセルです。開けるのは最大 %3 メガピクセルです。</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>このファイルは読み込める PNG、JPEG、TIFF 画像ではありません。</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>ファイルの書き込みを続けるための空き容量が足りません。</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>既存のビデオや写真を削除して空き容量を作ってください。</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>操作を完了できません</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>続行するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>ほかのアプリケーションを終了して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>ファイルはすでに存在します。</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>別の名前を選んで、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>エンコードできません</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>このメディアに必要なエンコーダを利用できません。</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>別の設定で保存してみてください。</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>操作を完了できませんでした</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>デバイスが切断されました</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>再接続して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1 ビット浮動小数点</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1 ビット整数</translation>
    </message>
    <message>
        <source>%1 (Big Endian)</source>
        <translation>%1（ビッグエンディアン）</translation>
    </message>
    <message>
        <source>%1 (Little Endian)</source>
        <translation>%1（リトルエンディアン）</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message numerus="yes">
        <source>%n Channels</source>
        <translation>
            <numerusform>%n チャンネル</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>デモカメラ</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>再生で表示</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>文書のページ</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>ページをドラッグして文書の順序を変更します</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>文書を書き出す</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2 ページ中 %1 ページ目</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>ページの一覧が壊れています</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>ページの一覧の形式が不明です</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>ページの一覧に「%1」が含まれています</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>ページ %1 を読み込めません</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>ページがありません</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>フォルダー「%1」を作成できません</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>未完了のスキャンを復元できませんでした。</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1。ファイルは「%2」に残ります。次のページから新しい文書が始まります。</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>未完了のスキャンを復元しますか?</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>前回 Vistrel が終了したとき、スキャンした文書が未完了のまま残りました（ページ数: %1）。続けるには復元し、不要ならページを破棄してください。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>ページを文書に追加できませんでした。</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1。ページは画面に残っています。空き容量を増やしてから、もう一度追加してください。</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>文書を変更できませんでした。</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1。ファイルは「%2」に保管されています。次のページから新しい文書が始まります。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>結束 Vistrel</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>無法儲存 %1</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>無法使用儲存資料夾「%1」；將儲存到 %2。</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>無法使用攝影機檔案：%1。</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file name in a folder</comment>
        <translation>%2 中的 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>拍攝</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>畫板</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>關於 Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>隱藏工具列</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>定時拍攝</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>定時拍攝：已拍張數 / 總張數</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>要停止錄影嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>定時拍攝</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>每隔以下時間拍攝一張</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>小時:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分鐘:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>秒:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>張數:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>張數</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>總時間</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>已拍攝</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩餘時間</translation>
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
        <translation>要停止定時拍攝嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d小時%d分鐘%d秒</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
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
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>畫板尺寸</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>黑板</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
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
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>線條顏色</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填滿顏色</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>線條粗細</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字體</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>畫布</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>匯入影像檔案</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>匯出影像檔案</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格速率：</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>麥克風：</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>音訊格式：</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>影片品質：</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>電源頻率：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>儲存位置：</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>新語言將在下次啟動時生效。</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>高（寬度最多 1920）</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>中（寬度最多 1280）</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>低（寬度最多 640）</translation>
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
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>錄影時間</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>定時拍攝</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>填滿螢幕</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>影像調整</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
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
        <translation>影像調整</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>白平衡色溫</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>攝影機已停止。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>白平衡色溫</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>白平衡模式</translation>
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
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>您沒有在此資料夾中寫入的權限。</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>無法將影片儲存到「%1」。</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>選擇其他資料夾…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OVNAboutPanel</name>
    <message>
        <source>Application Icon</source>
        <translation>應用程式圖示</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>關於 Vistrel</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景顏色:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>已開啟按鈕顏色:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>已開啟按鈕顏色</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>按下按鈕顏色:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>按下按鈕顏色</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>滑鼠停留邊框顏色:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>滑鼠停留邊框顏色</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>工具列顏色:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>工具列顏色</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>工具列不透明度:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>工具列不透明度</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>還原預設值</translation>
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
        <translation>格式</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>交換寬度與高度</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>保持長寬比</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>紙張預覽</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>匯出影像</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>仍有匯出正在進行</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>請等待完成後再匯出一次。</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>沒有可匯出的頁面。</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>請先拍攝照片或開啟圖片。</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>未寫入檔案：格式不明。</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>請選擇 PDF、TIFF、JPEG 或 PNG 後再匯出一次。</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>未寫入檔案：紙張尺寸太小。</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>請輸入大於零的寬度與高度後再匯出一次。</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>正在匯出頁面…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>頁面已匯出</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>無法將頁面編碼為 %1。</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>請選擇較小的紙張尺寸或其他格式後再匯出一次。</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>無法將頁面儲存為「%1」。</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1。請選擇其他資料夾或釋放空間後再匯出一次。</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>可搜尋（辨識文字）</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>可搜尋</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>主要語言</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>次要語言</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>未寫入檔案：無法載入文字辨識的語言資料。</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>請選擇其他語言，或不辨識文字直接匯出。</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>匯出已取消</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>正在辨識文字…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>可搜尋的 PDF</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>匯出文件</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>正在匯出文件…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>文件已匯出</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>正在辨識第 %1 頁，共 %2 頁…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>辨識文字</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>主要語言：</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>主要語言</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>次要語言：</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>次要語言</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>辨識</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>辨識進度</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>辨識出的文字</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>辨識狀態</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>儲存文字…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>儲存文字</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- 正在辨識文字，請稍候 !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>無法載入 %1 的語言資料。請重新安裝 Vistrel 或選擇其他語言。</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>已取消辨識。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>辨識</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>儲存文字</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>儲存辨識出的文字</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>無法將文字儲存為「%1」。</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>增強</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原圖</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>鮮豔</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>灰階文件</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>反色文件</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>銳利化半徑</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>銳利化強度</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>反轉色彩</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>頁面角點</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A corner&apos;s position in picture pixels: x, then y counted from the bottom.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>MovieRecorder</name>
    <message>
        <source>Recording stopped: the disk is full; the first %1 s were saved</source>
        <translation>錄影已停止：磁碟已滿；已儲存前 %1 秒</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>無法開始錄影</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>無法設定影片寫入器的輸入。</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>開啟媒體檔案</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>無法讀取圖片</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>無法開啟檔案「%1」。</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>此影片沒有畫面</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>上一個檔案</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>下一個檔案</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>媒體資訊</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>目前時間</translation>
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
        <translation>長度</translation>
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
        <translation>拍照</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>開啟影像</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>整張影像</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>增強</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>辨識文字</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>匯出頁面</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>返回攝影機</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>重設角點</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>尋找頁面邊緣</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>匯入影像檔案</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>無法開啟影像「%1」。</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>已找到頁面邊緣</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>如有需要請調整角點，然後拉直。</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>「重設角點」會把角點放到邊緣上。</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>找不到頁面邊緣</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>角點已設在距邊緣八分之一處。</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>已新增頁面</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>文件頁數：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>該檔案已不存在。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>該檔案是空的。</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>該影像為 %1 × %2 像素；最多只能開啟 %3 百萬像素。</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>該檔案不是可讀取的 PNG、JPEG 或 TIFF 影像。</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>可用空間不足，無法繼續寫入檔案。</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>請刪除現有的影片或照片以騰出空間。</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>無法完成操作</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>記憶體不足，無法繼續。</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>請關閉其他應用程式後再試一次。</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>檔案已存在。</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>請選擇其他名稱後再試一次。</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>無法編碼</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>此媒體所需的編碼器無法使用。</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>請嘗試以其他設定儲存。</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>無法完成此操作</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>請再試一次。</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>裝置已中斷連線</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>請重新連接後再試一次。</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1 位元浮點</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1 位元整數</translation>
    </message>
    <message>
        <source>%1 (Big Endian)</source>
        <translation>%1（大端序）</translation>
    </message>
    <message>
        <source>%1 (Little Endian)</source>
        <translation>%1（小端序）</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message numerus="yes">
        <source>%n Channels</source>
        <translation>
            <numerusform>%n 聲道</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>示範攝影機</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>在播放中顯示</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>文件頁面</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>拖曳頁面以調整文件順序</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>新增頁面</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>刪除頁面</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>匯出文件</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>頁面清單已損毀</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>頁面清單的類型不明</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>頁面清單中列出了「%1」</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>無法讀取第 %1 頁</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>沒有頁面</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>無法建立資料夾「%1」</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>無法還原未完成的掃描。</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1。其檔案保留在「%2」中；下一頁將開始新的文件。</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>要還原未完成的掃描嗎？</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>Vistrel 上次結束時留下了一份未完成的掃描文件（頁數：%1）。還原它以繼續，或捨棄其頁面。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>無法將頁面新增至文件。</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1。頁面仍在螢幕上：請釋放一些空間，然後再新增一次。</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>無法變更文件。</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1。請釋放一些空間，然後再試一次。</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1。其檔案保存在「%2」中；下一頁將開始新的文件。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>退出 Vistrel</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>无法保存 %1</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>无法使用保存文件夹“%1”；将保存到 %2。</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>无法使用摄像头文件：%1。</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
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
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>关于 Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>隐藏工具栏</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>定时拍摄：已拍张数 / 总张数</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>要停止录像吗？</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>每隔以下时间拍摄一张</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>小时:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分钟:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>秒:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>张数:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>张数</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>总时间</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>已拍摄</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>要停止定时拍摄吗？</translation>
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
        <translation>%d小时%d分钟%d秒</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>减少</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>画板尺寸</translation>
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
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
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
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>线条粗细</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>导入图像文件</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>导出图像文件</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>摄像头：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>麦克风：</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>音频格式：</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>视频质量：</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>电源频率：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>保存位置：</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>新语言将在下次启动时生效。</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>高（宽度最多 1920）</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>中（宽度最多 1280）</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>低（宽度最多 640）</translation>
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
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>录制时间</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>定时拍摄</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>填满屏幕</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>图像调整</translation>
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
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>白平衡色温</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>摄像头已停止。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>白平衡色温</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>白平衡模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>您没有在此文件夹中写入的权限。</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>无法将影片保存到“%1”。</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>选择其他文件夹…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OVNAboutPanel</name>
    <message>
        <source>Application Icon</source>
        <translation>应用程序图标</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>关于 Vistrel</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景颜色:</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>已开启按钮颜色:</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>已开启按钮颜色</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>按下按钮颜色:</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>按下按钮颜色</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>悬停边框颜色:</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>悬停边框颜色</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>工具栏颜色:</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>工具栏颜色</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>工具栏不透明度:</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>工具栏不透明度</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认值</translation>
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
        <translation>纸张</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>交换宽度和高度</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>纸张预览</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>导出图像</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>仍有导出正在进行</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>请等待其完成后再次导出。</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>没有可导出的页面。</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>请先拍摄照片或打开图片。</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>未写入文件：格式未知。</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>请选择 PDF、TIFF、JPEG 或 PNG 后再次导出。</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>未写入文件：纸张尺寸太小。</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>请输入大于零的宽度和高度后再次导出。</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>正在导出页面…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>页面已导出</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>无法将页面编码为 %1。</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>请选择较小的纸张尺寸或其他格式后再次导出。</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>无法将页面保存为“%1”。</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1。请选择其他文件夹或释放空间后再次导出。</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>可搜索（识别文字）</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>可搜索</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>主要语言</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>次要语言</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>未写入文件：无法加载文字识别的语言数据。</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>请选择其他语言，或不识别文字直接导出。</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>导出已取消</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>正在识别文字…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>可搜索的 PDF</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>导出文档</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>正在导出文档…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>文档已导出</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>正在识别第 %1 页，共 %2 页…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>识别文字</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>主要语言：</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>主要语言</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>次要语言：</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>次要语言</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>识别进度</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>识别出的文字</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>识别状态</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>保存文字…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>保存文字</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- 正在识别文字，请稍候 !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>无法载入 %1 的语言数据。请重新安装 Vistrel 或选择其他语言。</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>已取消识别。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>保存文字</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>保存识别出的文字</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>无法将文字保存为“%1”。</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>鲜艳</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>灰度文档</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>反色文档</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>锐化半径</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>锐化强度</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>反转颜色</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>页面角点</translation>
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
        <translation>录制已停止：磁盘已满；已保存前 %1 秒</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>无法开始录制</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>无法设置影片写入器的输入。</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>打开媒体文件</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>无法读取图片</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>无法打开文件“%1”。</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>此影片没有画面</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>上一个文件</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>下一个文件</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>媒体信息</translation>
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
        <translation>当前时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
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
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>整张图像</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>识别文字</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>导出页面</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>返回相机</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>重置角点</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>查找页面边缘</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>导入图像文件</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>无法打开图像“%1”。</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>已找到页面边缘</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>如有需要请调整角点，然后拉直。</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>“重置角点”会把角点放到边缘上。</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>未找到页面边缘</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>角点已设在距边缘八分之一处。</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>已添加页面</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>文档页数：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>该文件已不存在。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>该文件为空。</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>该图像为 %1 × %2 像素；最多只能打开 %3 百万像素。</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>该文件不是可读取的 PNG、JPEG 或 TIFF 图像。</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>可用空间不足，无法继续写入文件。</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>请删除现有的视频或照片以腾出空间。</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>无法完成操作</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>内存不足，无法继续。</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>请关闭其他应用程序后重试。</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>文件已存在。</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>请选择其他名称后重试。</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>无法编码</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>此媒体所需的编码器不可用。</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>请尝试使用其他设置保存。</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>无法完成该操作</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>请重试。</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>设备已断开连接</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>请重新连接后重试。</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1 位浮点</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1 位整数</translation>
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
        <translation>单声道</translation>
    </message>
    <message numerus="yes">
        <source>%n Channels</source>
        <translation>
            <numerusform>%n 声道</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>演示摄像头</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>在回放中显示</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>文档页面</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>拖动页面以调整文档顺序</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>添加页面</translation>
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
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>导出文档</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>页面列表已损坏</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>页面列表的类型未知</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>页面列表中列出了“%1”</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>无法读取第 %1 页</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>没有页面</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>无法恢复未完成的扫描。</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1。其文件保留在“%2”中；下一页将开始一个新文档。</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>恢复未完成的扫描吗？</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>Vistrel 上次结束时留下了一份未完成的扫描文档（页数：%1）。恢复它以继续，或丢弃其页面。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>无法将页面添加到文档。</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1。页面仍在屏幕上：请释放一些空间，然后再次添加。</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>无法更改文档。</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1。请释放一些空间，然后重试。</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1。其文件保存在“%2”中；下一页将开始一个新文档。</translation>
    </message>
</context>
</TS>

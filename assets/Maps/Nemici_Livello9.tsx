<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello9" tilewidth="64" tileheight="64" tilecount="7" columns="4">
 <image source="Sfondo_Livello9.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.72"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1150"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.34"/>
    <property name="velocitaMassima" value="2.02"/>
   </properties>
  </tile>
  <tile id="1" type="CecchinoMirato">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.96"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1920"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.9"/>
    <property name="velocitaMassima" value="1.34"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="6.2"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2310"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.12"/>
    <property name="velocitaMassima" value="1.57"/>
   </properties>
  </tile>
  <tile id="3" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.96"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2690"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.28"/>
   </properties>
  </tile>
  <tile id="4" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="17.36"/>
    <property name="danno" value="3"/>
    <property name="puntiMorte" value="4610"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.56"/>
    <property name="velocitaMassima" value="0.78"/>
   </properties>
  </tile>
  <tile id="5" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="9.92"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="3460"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
   </properties>
  </tile>
  <tile id="6" type="boss_Supernova">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="290"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="43400"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.1"/>
   </properties>
  </tile>
</tileset>
